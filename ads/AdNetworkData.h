#pragma once

#include "ads/AdUnitData.h"
#include "ads/IAdType.h"

#include "engine/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Ads {

// One ad network with its units and its weight for each kind of ad. The per-kind weights are
// never read from JSON: they come from AdMediationData::MergeNetworkData or the default network
// list; 0 or less keeps the network out of the choice for that kind.
struct AdNetworkData {
    std::string ad_host;
    std::int32_t ad_ratio = 0;
    std::optional<std::vector<AdUnitData>> ad_banners;
    std::int32_t ad_banner_ratio = 0;
    std::optional<std::vector<AdUnitData>> ad_interstitials;
    std::int32_t ad_interstitial_ratio = 0;
    std::optional<std::vector<AdUnitData>> ad_video_list;
    std::int32_t ad_video_ratio = 0;

    // By exact, case-sensitive host name; an unknown or empty host is Invalid.
    IAdType GetAdType() const;

    // "ad_host" and "ad_ratio" are required; throws std::invalid_argument otherwise.
    static AdNetworkData FromJson(const Engine::Json::Value& map);
    static std::optional<std::vector<AdNetworkData>> ArrayFromJson(const Engine::Json::Value* list);

    bool operator==(const AdNetworkData&) const = default;
};

} // namespace Ads
