#include "sdk/admob/MobileAds.h"

#include "engine/Log.h"
#include "sdk/testads/StandIn.h"

#include <regex>

namespace Sdk::Admob {

void MobileAds::Initialize(const std::string& appId) {
    static const std::regex form("ca-app-pub-[0-9]+~[0-9]+");
    if (!std::regex_match(appId, form)) Engine::Log::error("AdMob: \"" + appId + "\" is not an AdMob app id");
    Runtime();
}

StandIn& MobileAds::Runtime() {
    return StandIn::Of("AdMobStandIn", "Admob");
}

} // namespace Sdk::Admob
