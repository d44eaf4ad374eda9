#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace Progress {

// Records to JSON text by field name and back. A record type provides
// to_json / from_json for nlohmann::ordered_json, which keeps its fields in declaration order.
class JsonService {
public:
    template <typename T> static std::string ToJson(const T& obj, bool isPrettyPrint = false) {
        return nlohmann::ordered_json(obj).dump(isPrettyPrint ? 2 : -1);
    }

    // Throws the reader's error for text that is not JSON or not the record.
    template <typename T> static T ToObject(const std::string& text) {
        return nlohmann::ordered_json::parse(text).template get<T>();
    }
};

} // namespace Progress
