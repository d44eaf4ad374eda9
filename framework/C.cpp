#include "framework/C.h"

#include "framework/Settings.h"

namespace Framework::C {

std::string AdmobAppId() {
    return Settings::GetString("AdmobAppId");
}

std::string ApplovinSdkKey() {
    return Settings::GetString("ApplovinSdkKey");
}

} // namespace Framework::C
