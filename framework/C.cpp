/*
 * Looks the build settings up by name on each call, keeping no copy here.
 */
#include "framework/C.h"

#include "framework/Settings.h"

namespace Framework::C {

std::string AdmobAppId() {
    return Settings::GetString("AdmobAppId");
}

std::string ApplovinSdkKey() {
    return Settings::GetString("ApplovinSdkKey");
}

std::string StorePageLink() {
    return Settings::GetString("SHARE_LINK") + Settings::GetString("PackageId");
}

} // namespace Framework::C
