/*
 * Reads an ad unit's id and weight from a JSON object, and lists of such units through the shared
 * MediationJson::Array helper.
 */
#include "ads/AdUnitData.h"

#include "ads/MediationJson.h"

#include "engine/Json.h"

namespace Ads {

AdUnitData AdUnitData::FromJson(const Engine::Json::Value& map) {
    const auto& object = MediationJson::Object(map, "an ad unit");
    return {MediationJson::Text(object, "ad_unit_id"), MediationJson::Int(object, "ad_unit_ratio")};
}

std::optional<std::vector<AdUnitData>> AdUnitData::ArrayFromJson(const Engine::Json::Value* list) {
    return MediationJson::Array<AdUnitData>(list);
}

} // namespace Ads
