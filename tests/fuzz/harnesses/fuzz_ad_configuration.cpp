// The ad configuration: the JSON object stored under "AdConfigurationKey" and the built-in
// resource "Ads/androidAdConfigurationData". What is read must be written and read back alike.
#include "FuzzSupport.h"

#include "services/AdConfigurationData.h"

#include <cstdlib>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Services::AdConfigurationData config;
    try {
        config.LoadFromJson(std::string(FuzzSupport::Text(data, size)));
    } catch (const std::invalid_argument&) {
        return 0;
    }
    Services::AdConfigurationData again;
    again.LoadFromJson(config.ToJsonString());
    if (!(again == config)) std::abort();
    return 0;
}
