#pragma once

#include "engine/Json.h"

#include <string>

namespace Progress {

// Records to JSON text by field name and back. A record type provides to_json / from_json for
// Engine::Json::Ordered, which keeps its fields in declaration order.
class JsonService {
public:
    template <typename T> static std::string ToJson(const T& obj, bool isPrettyPrint = false) {
        return Engine::Json::Dump(Engine::Json::Ordered(obj), isPrettyPrint ? 2 : -1);
    }

    // Engine::Json::Error for text that is not JSON or not the record.
    template <typename T> static T ToObject(const std::string& text) {
        return Engine::Json::To<T>(Engine::Json::ParseOrdered(text));
    }
};

} // namespace Progress
