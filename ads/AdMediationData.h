#pragma once

#include "ads/AdNetworkData.h"

#include "engine/Json.h"

#include <optional>
#include <vector>

namespace Ads {

// A mediation document: the networks for banners and interstitials, and those for rewarded
// videos, each weighed by its ad_ratio.
struct AdMediationData {
    std::optional<std::vector<AdNetworkData>> adnetwork_nonincentive;
    std::optional<std::vector<AdNetworkData>> adnetwork_incentive;

    // Nothing for an absent (null) map; throws std::invalid_argument for a document that cannot
    // be read, which ends the read of the whole document.
    static std::optional<AdMediationData> FromJson(const Engine::Json::Value* map);

    // One list with per-kind weights, in first-seen order: each non-incentive network weighs
    // banners and interstitials with its ad_ratio; an incentive network gives its ad_ratio and
    // video units to the network of the same host, or joins the list with rewarded weight only.
    // The document's own records are updated in place. Without non-incentive networks the list
    // holds only the incentive ones. A host repeated among the non-incentive networks throws
    // std::invalid_argument.
    std::vector<AdNetworkData> MergeNetworkData();
};

} // namespace Ads
