/*
 * Turns one JSON network record into an AdNetworkData and maps its host name to an ad type.
 * FromJson first requires an object, then reads host and weight, and passes the three optional
 * unit arrays to AdUnitData.
 */
#include "ads/AdNetworkData.h"

#include "ads/MediationJson.h"

#include "engine/Json.h"

#include <array>
#include <utility>

namespace Ads {

IAdType AdNetworkData::GetAdType() const {
    // The spelling must match exactly, including the capital in "Facebook": "facebook" gives
    // Invalid, and AdNetworkChoice then leaves the network out.
    static const std::array<std::pair<const char*, IAdType>, 5> hosts = {{{"admob", IAdType::Admob},
                                                                          {"Facebook", IAdType::Facebook},
                                                                          {"vungle", IAdType::Vungle},
                                                                          {"adcolony", IAdType::AdColony},
                                                                          {"applovin", IAdType::Applovin}}};
    for (const auto& [host, type] : hosts)
        if (ad_host == host) return type;
    return IAdType::Invalid;
}

AdNetworkData AdNetworkData::FromJson(const Engine::Json::Value& map) {
    const auto& object = MediationJson::Object(map, "an ad network");
    // The weights for banners, interstitials and videos are not read here and stay 0 until
    // MergeNetworkData derives them from ad_ratio.
    AdNetworkData network;
    network.ad_host = MediationJson::Text(object, "ad_host");
    network.ad_ratio = MediationJson::Int(object, "ad_ratio");
    network.ad_banners = AdUnitData::ArrayFromJson(MediationJson::OptionalArray(object, "ad_banners"));
    network.ad_interstitials =
        AdUnitData::ArrayFromJson(MediationJson::OptionalArray(object, "ad_interstitials"));
    network.ad_video_list = AdUnitData::ArrayFromJson(MediationJson::OptionalArray(object, "ad_video_list"));
    return network;
}

std::optional<std::vector<AdNetworkData>> AdNetworkData::ArrayFromJson(const Engine::Json::Value* list) {
    return MediationJson::Array<AdNetworkData>(list);
}

} // namespace Ads
