/*
 * Turns members of a parsed JSON object into C++ values and reports what it cannot read as
 * std::invalid_argument. Int and Text go through required, so an absent member is an error while a
 * null one has a default; OptionalArray treats absent and null alike. Int passes its numeric forms
 * through inRange, the one place that narrows to 32 bits.
 */
#include "ads/MediationJson.h"

#include "engine/Json.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace Ads::MediationJson {

namespace {
[[noreturn]] void fail(const char* name, const std::string& why) {
    throw std::invalid_argument(std::string("\"") + name + "\" " + why);
}

const Engine::Json::Value& required(const Engine::Json::Value& object, const char* name) {
    const auto it = object.find(name);
    if (it == object.end()) fail(name, "is missing");
    return *it;
}

// A double holds integers exactly up to 2^53, so a 64-bit value that loses digits on the way here
// is far outside the limits anyway: 2147483647 passes and 2147483648 fails.
std::int32_t inRange(double value, const char* name) {
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        fail(name, "is outside the 32-bit range");
    return static_cast<std::int32_t>(value);
}

// strtoll skips leading white space and the loop skips trailing spaces, so " 12 " gives 12, while
// "12a" and "1.5" stop before the end and fail.
std::int32_t parsed(const std::string& text, const char* name) {
    // Cleared first because strtoll sets errno on overflow but does not reset it on success.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    while (end && *end == ' ')
        ++end;
    if (text.empty() || !end || *end != '\0' || errno == ERANGE) fail(name, "is not a whole number");
    return inRange(static_cast<double>(value), name);
}
} // namespace

std::int32_t Int(const Engine::Json::Value& object, const char* name) {
    const auto& value = required(object, name);
    if (value.is_null()) return 0;
    if (value.is_number_integer()) {
        // Read as unsigned, because 18446744073709551615 taken as signed would become -1 and pass
        // the range check.
        if (value.is_number_unsigned()) return inRange(static_cast<double>(value.get<std::uint64_t>()), name);
        return inRange(static_cast<double>(value.get<std::int64_t>()), name);
    }
    // The default rounding mode rounds halves to even.
    if (value.is_number_float()) return inRange(std::nearbyint(value.get<double>()), name);
    if (value.is_string()) return parsed(value.get<std::string>(), name);
    fail(name, "is not a number");
}

std::string Text(const Engine::Json::Value& object, const char* name) {
    const auto& value = required(object, name);
    if (value.is_null()) return {};
    if (!value.is_string()) fail(name, "is not a string");
    return value.get<std::string>();
}

// The result points into the given object, so it must not outlive it.
const Engine::Json::Value* OptionalArray(const Engine::Json::Value& object, const char* name) {
    const auto it = object.find(name);
    if (it == object.end() || it->is_null()) return nullptr;
    if (!it->is_array()) fail(name, "is not an array");
    return &*it;
}

const Engine::Json::Value& Object(const Engine::Json::Value& value, const char* what) {
    if (!value.is_object()) throw std::invalid_argument(std::string(what) + " is not an object");
    return value;
}

} // namespace Ads::MediationJson
