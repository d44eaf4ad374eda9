/*
 * Reads a mediation document into two optional network lists and merges them into one list with a
 * separate weight per kind of ad. FromJson leaves the per-kind weights at 0, so MergeNetworkData
 * has to run before they can steer a choice.
 */
#include "ads/AdMediationData.h"

#include "ads/MediationJson.h"

#include "engine/Json.h"

#include <algorithm>
#include <stdexcept>

namespace Ads {

std::optional<AdMediationData> AdMediationData::FromJson(const Engine::Json::Value* map) {
    if (!map || map->is_null()) return std::nullopt;
    const auto& object = MediationJson::Object(*map, "a mediation document");
    AdMediationData data;
    data.adnetwork_nonincentive =
        AdNetworkData::ArrayFromJson(MediationJson::OptionalArray(object, "adnetwork_nonincentive"));
    data.adnetwork_incentive =
        AdNetworkData::ArrayFromJson(MediationJson::OptionalArray(object, "adnetwork_incentive"));
    return data;
}

std::vector<AdNetworkData> AdMediationData::MergeNetworkData() {
    // Host name to network, in insertion order; few networks, so a list searched in order.
    std::vector<AdNetworkData*> merged;
    // Returns the record already merged for a host, or null. The pointers stay valid because
    // neither source list changes size during the merge.
    const auto mapped = [&merged](const std::string& host) {
        const auto it = std::find_if(merged.begin(), merged.end(),
                                     [&host](const AdNetworkData* n) { return n->ad_host == host; });
        return it == merged.end() ? nullptr : *it;
    };
    if (adnetwork_nonincentive) {
        for (AdNetworkData& network : *adnetwork_nonincentive) {
            if (mapped(network.ad_host))
                throw std::invalid_argument("ad host \"" + network.ad_host +
                                            "\" is listed twice among the non-incentive networks");
            network.ad_banner_ratio = network.ad_ratio;
            network.ad_interstitial_ratio = network.ad_ratio;
            merged.push_back(&network);
        }
    }
    if (adnetwork_incentive) {
        for (AdNetworkData& network : *adnetwork_incentive) {
            // With "admob" at 70 in the first list and 30 here, the merged entry weighs 70 for
            // banners, 70 for interstitials and 30 for videos. A host repeated within this list
            // does not throw: its last entry wins.
            if (AdNetworkData* existing = mapped(network.ad_host)) {
                existing->ad_video_ratio = network.ad_ratio;
                existing->ad_video_list = network.ad_video_list;
                continue;
            }
            network.ad_video_ratio = network.ad_ratio;
            merged.push_back(&network);
        }
    }
    // Copied last, so that the video values written through the pointers above are included.
    std::vector<AdNetworkData> networks;
    for (const AdNetworkData* network : merged)
        networks.push_back(*network);
    return networks;
}

} // namespace Ads
