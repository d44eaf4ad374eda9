/*
 * Turns the fields of one JSON record into typed values. The readers look a key up with find,
 * which gives null for a missing key or a record that is not an object, and then take the value
 * through textForm, so a number and a string with the same digits follow one path. Whole numbers
 * go through ParseInteger, which works on digits and a power of ten without floating point. What a
 * missing key means differs by reader: empty text, false, the caller's value or an exception. No
 * state is kept between calls.
 */
#include "services/data/JsonField.h"

#include "engine/Log.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <stdexcept>

namespace Services::Data {

namespace {
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trim(std::string_view text) {
    // std::isspace is undefined for negative values other than EOF, so a byte above 127 must
    // become unsigned first.
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return text;
}

// Reads an optional sign at `at`; true when it is a minus.
bool readSign(std::string_view text, size_t& at) {
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) return text[at++] == '-';
    return false;
}
} // namespace

std::optional<int> JsonField::ParseInteger(std::string_view input) {
    const std::string_view text = trim(input);
    size_t at = 0;
    const bool negative = readSign(text, at);

    // Significant digits and the power of ten they are scaled by.
    std::string digits;
    // Falls by one for each fraction digit and then moves by the exponent: "1.5e1" gives digits
    // "15" with scale -1, which the exponent brings to 0, so the result is 15.
    long long scale = 0;
    bool anyDigit = false;
    // Commas are dropped once a digit has been seen: "1,000" collects "1000", while ",5" stops
    // here without a digit and is refused.
    for (; at < text.size() && (isDigit(text[at]) || (text[at] == ',' && anyDigit)); ++at)
        if (text[at] != ',') digits += text[at], anyDigit = true;
    if (at < text.size() && text[at] == '.')
        for (++at; at < text.size() && isDigit(text[at]); ++at)
            digits += text[at], --scale, anyDigit = true;
    if (!anyDigit) return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        const bool negativeExponent = readSign(text, at);
        long long exponent = 0;
        const size_t first = at;
        // The cap keeps a long run of exponent digits from overflowing.
        for (; at < text.size() && isDigit(text[at]); ++at)
            exponent = std::min(exponent * 10 + (text[at] - '0'), 1000000LL);
        // "1e" and "1e+" have no exponent digits and are refused.
        if (at == first) return std::nullopt;
        scale += negativeExponent ? -exponent : exponent;
    }
    // Left-over text refuses the whole input: "12px" is nothing, not 12.
    if (at != text.size()) return std::nullopt;

    // For all zeros the search gives npos, which min turns into the full length, so the text
    // empties and "0e99" is 0. Dropping leading zeros also keeps them out of the length check
    // below.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.empty()) return 0;
    if (scale < 0) {
        // The scaled-away digits are the fraction: they must all be zero.
        if (static_cast<size_t>(-scale) >= digits.size()) return std::nullopt;
        // "1200e-2" has four digits and scale -2: two are kept, the dropped "00" passes, and the
        // result is 12.
        const size_t keep = digits.size() - static_cast<size_t>(-scale);
        if (digits.find_first_not_of('0', keep) != std::string::npos) return std::nullopt;
        digits.resize(keep);
        scale = 0;
    }
    // The largest int has ten digits. Refusing longer numbers here keeps the loops below short and
    // their sums well inside a long long.
    if (static_cast<long long>(digits.size()) + scale > 10) return std::nullopt;
    long long value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    for (long long i = 0; i < scale; ++i)
        value *= 10;
    // The sign goes on before the range check, so -2147483648 passes while 2147483648 does not.
    if (negative) value = -value;
    if (value < INT_MIN || value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

const Engine::Json::Value* JsonField::find(const Engine::Json::Value& object, const std::string& key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::string JsonField::textForm(const Engine::Json::Value& value) {
    // Taken directly because dump would put quotes around the string.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return "";
    return value.dump();
}

std::string JsonField::Text(const Engine::Json::Value& object, const std::string& key) {
    const auto* value = find(object, key);
    return value ? textForm(*value) : "";
}

int JsonField::Integer(const Engine::Json::Value& object, const std::string& key) {
    const auto* value = find(object, key);
    if (!value) throw std::out_of_range("key \"" + key + "\" not found");
    // A null value counts as present: its text is empty, so it gives 0 and does not throw.
    return ParseInteger(textForm(*value)).value_or(0);
}

int JsonField::IntegerOr(const Engine::Json::Value& object, const std::string& key, int absent) {
    // Only a missing key gives `absent`; a value that is present but unreadable still gives 0.
    return find(object, key) ? Integer(object, key) : absent;
}

bool JsonField::Boolean(const Engine::Json::Value& object, const std::string& key) {
    std::string text = Text(object, key);
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == "true" || text == "yes" || text == "y" || text == "1";
}

Engine::Color JsonField::Colour(const Engine::Json::Value& object, const std::string& key) {
    return Engine::Color::fromHex(Text(object, key));
}

std::pair<int, int> JsonField::HourMinute(const Engine::Json::Value& object, const std::string& key) {
    const std::string text = Text(object, key);
    // The length is tested first, so the indexing stays in bounds and "7:05" is refused for lack
    // of its leading zero.
    const bool shaped = text.size() == 5 && isDigit(text[0]) && isDigit(text[1]) && text[2] == ':' &&
                        isDigit(text[3]) && isDigit(text[4]);
    const int hour = shaped ? (text[0] - '0') * 10 + (text[1] - '0') : -1;
    const int minute = shaped ? (text[3] - '0') * 10 + (text[4] - '0') : -1;
    if (!shaped || hour > 23 || minute > 59)
        throw std::invalid_argument("\"" + key + "\" is \"" + Engine::Log::excerpt(text, 40) +
                                    "\", not a time of the form HH:mm");
    return {hour, minute};
}

std::vector<std::string> JsonField::Texts(const Engine::Json::Value& object, const std::string& key) {
    const auto* value = find(object, key);
    if (!value || !value->is_array()) throw std::invalid_argument("\"" + key + "\" is not a list");
    std::vector<std::string> texts;
    // Elements need not be strings: [1, "a", null] gives "1", "a" and an empty text.
    for (const auto& element : *value)
        texts.push_back(textForm(element));
    return texts;
}

} // namespace Services::Data
