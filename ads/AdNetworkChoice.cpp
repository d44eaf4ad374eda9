/*
 * Chooses by weight in two steps: a network for a kind of ad, then a unit id within that network.
 * The refreshProportion overloads fill one generator per kind, while unitId draws from the network
 * list given to setAdNetworks. The two are set independently, so a chosen network must also be in
 * that list for an id to be found.
 */
#include "ads/AdNetworkChoice.h"

#include "engine/Log.h"

#include <algorithm>

namespace Ads {

namespace {
using Priorities = PrioritisedRandomGenerator<IAdType>::Priorities;
using Weight = std::int32_t AdNetworkData::*;

// Adds weight to key, or the key with weight when it is new: a network listed twice weighs the
// sum of its entries.
void addWeight(Priorities& priorities, IAdType key, std::int32_t weight) {
    const auto it = std::find_if(priorities.begin(), priorities.end(),
                                 [key](const auto& entry) { return entry.first == key; });
    if (it == priorities.end())
        priorities.emplace_back(key, weight);
    else
        it->second += weight;
}

// The member pointer selects which per-kind weight is read, so one loop serves all three kinds.
// With "admob" at 60, "vungle" at 0 and an unknown host at 40, the result is AdMob alone with 60;
// a second "admob" entry of 20 would make it 80.
Priorities weightsOf(const std::vector<AdNetworkData>& networks, Weight weight) {
    Priorities priorities;
    for (const AdNetworkData& network : networks) {
        const IAdType type = network.GetAdType();
        if (type != IAdType::Invalid && network.*weight > 0) addWeight(priorities, type, network.*weight);
    }
    return priorities;
}

// The host must be spelled exactly like this for GetAdType to recognise it. The plain ad_ratio
// stays 0, since the choices here read the per-kind weights.
AdNetworkData admobNetwork(const Services::AdConfigurationData& config) {
    AdNetworkData network;
    network.ad_host = "admob";
    network.ad_banner_ratio = network.ad_interstitial_ratio = network.ad_video_ratio = 100;
    network.ad_banners = std::vector<AdUnitData>{{config.Admob_Banner_AUID, 100}};
    network.ad_interstitials = std::vector<AdUnitData>{{config.Admob_Interstitial_AUID, 100}};
    network.ad_video_list = std::vector<AdUnitData>{{config.Admob_Rewarded_AUID, 100}};
    return network;
}
} // namespace

std::vector<AdNetworkData> AdNetworkChoice::getDefaultNetworks(const Services::AdConfigurationData& config) {
    return {admobNetwork(config)};
}

AdNetworkChoice::Generator AdNetworkChoice::admobOnly(std::int32_t weight) {
    return Generator({{IAdType::Admob, weight}});
}

void AdNetworkChoice::refreshProportion() {
    priorityBannerList = admobOnly(admobProportion);
    priorityInterstitialList = admobOnly(admobProportion);
    priorityRewardedAdList = admobOnly(admobProportion);
}

void AdNetworkChoice::refreshProportion(const std::vector<AdNetworkData>& networks) {
    // Pairs each generator with the weight that feeds it; swapping two members would compile and
    // silently mix up the kinds.
    const std::pair<Generator*, Weight> kinds[] = {
        {&priorityBannerList, &AdNetworkData::ad_banner_ratio},
        {&priorityInterstitialList, &AdNetworkData::ad_interstitial_ratio},
        {&priorityRewardedAdList, &AdNetworkData::ad_video_ratio}};
    for (const auto& [generator, weight] : kinds) {
        const Priorities priorities = weightsOf(networks, weight);
        // An empty list would leave a generator with nothing to choose from, so the previous one
        // stays in place.
        if (!priorities.empty()) *generator = Generator(priorities);
    }
}

const AdNetworkData* AdNetworkChoice::getAdNetwork(IAdType adType) const {
    const auto it = std::find_if(adNetworks.begin(), adNetworks.end(),
                                 [adType](const AdNetworkData& n) { return n.GetAdType() == adType; });
    return it == adNetworks.end() ? nullptr : &*it;
}

// The generator is built anew on each call, so a list replaced through setAdNetworks counts from
// the next request on.
std::string AdNetworkChoice::unitId(IAdType adType, Units units, const char* kind) const {
    const AdNetworkData* network = getAdNetwork(adType);
    if (!network) return {};
    PrioritisedRandomGenerator<std::string>::Priorities weights;
    // An absent unit list is treated like an empty one, and both end in the logged error below.
    for (const AdUnitData& unit : (network->*units).value_or(std::vector<AdUnitData>{}))
        if (unit.ad_unit_ratio > 0) weights.emplace_back(unit.ad_unit_id, unit.ad_unit_ratio);
    const PrioritisedRandomGenerator<std::string> choice(weights);
    // Tested before drawing, because GetRandom needs at least one entry.
    if (choice.Empty()) {
        Engine::Log::error(std::string("[Ad] ") + NameOf(adType) + " has no " + kind + " unit to load");
        return {};
    }
    return choice.GetRandom();
}

std::string AdNetworkChoice::getBannerId(IAdType adType) const {
    return unitId(adType, &AdNetworkData::ad_banners, "banner");
}
std::string AdNetworkChoice::getInterstitialId(IAdType adType) const {
    return unitId(adType, &AdNetworkData::ad_interstitials, "interstitial");
}
std::string AdNetworkChoice::getRewardedId(IAdType adType) const {
    return unitId(adType, &AdNetworkData::ad_video_list, "rewarded");
}

} // namespace Ads
