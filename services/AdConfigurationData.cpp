/*
 * Turns the three ad unit ids into one JSON object and back, using the same key names in both
 * directions, so text from ToJsonString can be loaded again. Loading reads each key through
 * member, which turns whatever value it finds into text instead of rejecting it, and both
 * directions log the ids.
 */
#include "services/AdConfigurationData.h"

#include "engine/Log.h"

#include "engine/Json.h"

#include <stdexcept>

namespace Services {

namespace {
constexpr const char* Banner = "Admob_Banner_AUID";
constexpr const char* Interstitial = "Admob_Interstitial_AUID";
constexpr const char* Rewarded = "Admob_Rewarded_AUID";

// A member's value as text: a string as it is, any other value as its JSON text.
std::string member(const Engine::Json::Value& document, const char* name) {
    // An array such as [1] parses as JSON but has no named members, so loading it empties all
    // three ids.
    if (!document.is_object()) return {};
    const auto it = document.find(name);
    if (it == document.end() || it->is_null()) return {};
    return it->is_string() ? it->get<std::string>() : Engine::Json::Dump(*it);
}
} // namespace

std::string AdConfigurationData::ToJsonString() const {
    Engine::Json::Ordered document;
    document[Banner] = Admob_Banner_AUID;
    document[Interstitial] = Admob_Interstitial_AUID;
    document[Rewarded] = Admob_Rewarded_AUID;
    const std::string json = Engine::Json::Dump(document);
    Engine::Log::info("To Json: " + json);
    return json;
}

void AdConfigurationData::LoadFromJson(const std::string& json) {
    if (json.empty()) return;
    Engine::Json::Value document;
    try {
        // Parsed into a local first, so a throw here leaves the three ids as they were.
        document = Engine::Json::Parse(json);
    } catch (const Engine::Json::Error& e) {
        throw std::invalid_argument(std::string("ad configuration is not JSON: ") + e.what());
    }
    Admob_Banner_AUID = member(document, Banner);
    Admob_Interstitial_AUID = member(document, Interstitial);
    Admob_Rewarded_AUID = member(document, Rewarded);
    Engine::Log::info("banner: " + Admob_Banner_AUID + ", interstitial: " + Admob_Interstitial_AUID +
                      ", reward: " + Admob_Rewarded_AUID);
}

} // namespace Services
