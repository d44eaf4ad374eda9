#pragma once

#include "engine/Color.h"

#include "engine/Json.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Services::Data {

// How the data files' fields are read. Every value is taken by its text form, so "2", 2 and
// 2.0 read alike.
class JsonField {
public:
    // The empty text when the key is missing.
    static std::string Text(const Engine::Json::Value& object, const std::string& key);
    // The key must be present (std::out_of_range); a text that is not a whole number gives 0.
    static int Integer(const Engine::Json::Value& object, const std::string& key);
    // As Integer, with `absent` for a missing key.
    static int IntegerOr(const Engine::Json::Value& object, const std::string& key, int absent);
    // "true", "yes", "y" or "1" in any letter case; anything else and a missing key are false.
    static bool Boolean(const Engine::Json::Value& object, const std::string& key);
    // Hexadecimal colour text; std::invalid_argument when it is not one.
    static Engine::Color Colour(const Engine::Json::Value& object, const std::string& key);
    // Exactly "HH:mm" on the 24-hour clock; std::invalid_argument otherwise (also when missing).
    static std::pair<int, int> HourMinute(const Engine::Json::Value& object, const std::string& key);
    // The elements' text forms in order; std::invalid_argument when the value is not an array.
    static std::vector<std::string> Texts(const Engine::Json::Value& object, const std::string& key);

    // A whole number in invariant notation: surrounding spaces, a sign, thousands separators, a
    // decimal point with a zero fraction and an exponent are allowed ("1,000", " -2.0 ", "1.5e1").
    // Nothing when the text is no whole number or lies outside the 32-bit range.
    static std::optional<int> ParseInteger(std::string_view text);

private:
    static std::string textForm(const Engine::Json::Value& value);
    static const Engine::Json::Value* find(const Engine::Json::Value& object, const std::string& key);
};

} // namespace Services::Data
