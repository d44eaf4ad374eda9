/*
 * Joins two settings into the store page link, with nothing between them.
 */
#include "screens/DefaultConfig.h"

#include "framework/Settings.h"

namespace C {

std::string DefaultConfig::StorePageLink() {
    return Framework::Settings::GetString("SHARE_LINK") + Framework::Settings::GetString("PackageId");
}

} // namespace C
