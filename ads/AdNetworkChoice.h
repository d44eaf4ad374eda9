#pragma once

#include "ads/AdNetworkData.h"
#include "ads/IAdType.h"
#include "ads/PrioritisedRandomGenerator.h"
#include "services/AdConfigurationData.h"

#include <string>
#include <vector>

namespace Ads {

// The ads service's two weighted choices for every load: which network serves a kind of ad,
// then which of that network's units of that kind is asked for.
class AdNetworkChoice {
public:
    // The network list of a configuration: AdMob alone, weight 100 for every kind, one unit of
    // weight 100 per kind with the configuration's id.
    static std::vector<AdNetworkData> getDefaultNetworks(const Services::AdConfigurationData& config);

    // The AdMob weight refreshProportion() uses: 100.
    void initProportion() { admobProportion = 100; }
    // Every kind chooses AdMob alone.
    void refreshProportion();
    // Every kind chooses among the networks of the list with a positive weight for it; a kind
    // that none has keeps its current choice. Networks of an unknown host are skipped, and the
    // weights of a network listed twice add up.
    void refreshProportion(const std::vector<AdNetworkData>& networks);

    void setAdNetworks(std::vector<AdNetworkData> networks) { adNetworks = std::move(networks); }
    const std::vector<AdNetworkData>& AdNetworks() const { return adNetworks; }

    IAdType BannerNetwork() const { return priorityBannerList.GetRandom(); }
    IAdType InterstitialNetwork() const { return priorityInterstitialList.GetRandom(); }
    IAdType RewardedNetwork() const { return priorityRewardedAdList.GetRandom(); }

    // The first network of the list of that type, or null.
    const AdNetworkData* getAdNetwork(IAdType adType) const;
    // A unit id of that network and kind chosen by weight; empty when the network is not in the
    // list or has no unit of that kind with a positive weight (logged).
    std::string getBannerId(IAdType adType) const;
    std::string getInterstitialId(IAdType adType) const;
    std::string getRewardedId(IAdType adType) const;

private:
    using Generator = PrioritisedRandomGenerator<IAdType>;
    using Units = std::optional<std::vector<AdUnitData>> AdNetworkData::*;
    static Generator admobOnly(std::int32_t weight);
    std::string unitId(IAdType adType, Units units, const char* kind) const;

    // Empty until refreshProportion: a choice before the service's start is an error.
    Generator priorityBannerList{Generator::Priorities{}};
    Generator priorityInterstitialList{Generator::Priorities{}};
    Generator priorityRewardedAdList{Generator::Priorities{}};
    std::int32_t admobProportion = 100;
    std::vector<AdNetworkData> adNetworks;
};

} // namespace Ads
