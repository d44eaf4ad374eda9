#include "ads/AdUnitData.h"

#include "ads/MediationJson.h"

#include <nlohmann/json.hpp>

namespace Ads {

AdUnitData AdUnitData::FromJson(const nlohmann::json& map) {
    const auto& object = MediationJson::Object(map, "an ad unit");
    return {MediationJson::Text(object, "ad_unit_id"), MediationJson::Int(object, "ad_unit_ratio")};
}

std::optional<std::vector<AdUnitData>> AdUnitData::ArrayFromJson(const nlohmann::json* list) {
    return MediationJson::Array<AdUnitData>(list);
}

} // namespace Ads
