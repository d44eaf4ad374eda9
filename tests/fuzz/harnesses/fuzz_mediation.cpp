// The mediation document: the networks of each kind of ad with their weights and units, read
// and merged into the one list the weighted choice uses.
#include "FuzzSupport.h"

#include "ads/AdMediationData.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Engine::Json::Value document;
    try {
        document = Engine::Json::Parse(FuzzSupport::Text(data, size));
    } catch (const Engine::Json::Error&) {
        return 0;
    }
    try {
        if (auto mediation = Ads::AdMediationData::FromJson(&document)) mediation->MergeNetworkData();
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
