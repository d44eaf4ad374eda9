#pragma once

#include "engine/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Ads {

// One ad unit of a network. Units with a weight of 0 or less are never chosen.
struct AdUnitData {
    std::string ad_unit_id;
    std::int32_t ad_unit_ratio = 0;

    // Both members are required; throws std::invalid_argument when one is missing or unreadable.
    static AdUnitData FromJson(const Engine::Json::Value& map);
    // An absent or empty array is an absent list; every element must be an object.
    static std::optional<std::vector<AdUnitData>> ArrayFromJson(const Engine::Json::Value* list);

    bool operator==(const AdUnitData&) const = default;
};

} // namespace Ads
