#pragma once

#include "engine/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Ads::MediationJson {

// Readers of the members of a mediation document. Each throws std::invalid_argument naming
// the member when it is missing or cannot be read.

// A 32-bit integer: a JSON integer as it is, a fraction rounded half to even, a string holding
// an integer, null as 0. Anything else, or a value outside 32 bits, is an error.
std::int32_t Int(const Engine::Json::Value& object, const char* name);
// A string; null reads as the empty text.
std::string Text(const Engine::Json::Value& object, const char* name);
// An array member, or null when it is absent.
const Engine::Json::Value* OptionalArray(const Engine::Json::Value& object, const char* name);
// The object itself, or an error when it is not one.
const Engine::Json::Value& Object(const Engine::Json::Value& value, const char* what);

// An array of records read by Record::FromJson, in order; an absent or empty array is an absent
// list, not an empty one.
template <typename Record> std::optional<std::vector<Record>> Array(const Engine::Json::Value* list) {
    if (!list || list->empty()) return std::nullopt;
    std::vector<Record> records;
    for (const auto& element : *list)
        records.push_back(Record::FromJson(element));
    return records;
}

} // namespace Ads::MediationJson
