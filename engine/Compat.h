#pragma once

// The few C++20 library pieces the tree uses that an older standard library lacks (the browser
// build's libc++ 13: no <coroutine>, <stop_token>, std::bit_cast or floating-point
// to_chars/from_chars). Where the library has a piece, the name here is the standard's own.

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <version>

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
#endif

#if __has_include(<stop_token>)
#include <stop_token>
#endif

namespace Engine::Compat {

#if __has_include(<coroutine>)
using std::coroutine_handle;
using std::suspend_always;
#else
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
#endif

#if __has_include(<stop_token>)
using StopToken = std::stop_token;
#else
// Without the library's stop tokens there are no threads to stop work either (the browser build
// runs everything on the frame thread): a token that is never asked to stop.
class StopToken {
public:
    bool stop_requested() const noexcept { return false; }
};
#endif

template <typename To, typename From> To BitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<From> &&
                  std::is_trivially_copyable_v<To>);
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
#endif
}

// Written out for a library without floating-point to_chars/from_chars; the names below choose.
namespace Portable {
// As the library's to_chars: the fewest significant digits that read back as the value, in
// fixed or scientific notation, whichever is shorter (fixed on a tie).
template <typename Float> std::string ShortestText(Float value) {
    static_assert(std::is_floating_point_v<Float>);
    const auto readBack = [](const char* text) -> Float {
        if constexpr (std::is_same_v<Float, float>)
            return std::strtof(text, nullptr);
        else
            return static_cast<Float>(std::strtod(text, nullptr));
    };
    char scientific[64];
    int digits = 1;
    for (; digits < 17; ++digits) {
        std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
        if (readBack(scientific) == value) break;
    }
    std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
    if (!std::isfinite(value)) return scientific;
    const int exponent = std::atoi(std::strchr(scientific, 'e') + 1);
    const int decimals = std::max(0, digits - 1 - exponent);
    std::string fixed(size_t(std::snprintf(nullptr, 0, "%.*f", decimals, static_cast<double>(value))), '\0');
    std::snprintf(fixed.data(), fixed.size() + 1, "%.*f", decimals, static_cast<double>(value));
    return fixed.size() <= std::strlen(scientific) ? fixed : std::string(scientific);
}

inline std::optional<double> ParseDouble(std::string_view text) {
    if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string_view::npos ||
        text.front() == '+')
        return std::nullopt;
    const std::string copy(text);
    char* stop = nullptr;
    errno = 0;
    const double value = std::strtod(copy.c_str(), &stop);
    if (stop != copy.c_str() + copy.size() || errno == ERANGE) return std::nullopt;
    return value;
}
} // namespace Portable

// The shortest text that reads back as the same value: 1.5f is "1.5", 1.0f is "1".
template <typename Float> std::string ShortestText(Float value) {
#if defined(__cpp_lib_to_chars)
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
#else
    return Portable::ShortestText(value);
#endif
}

// A decimal number that is the whole of the text, as std::from_chars reads one (no leading
// space or plus sign); nothing otherwise.
inline std::optional<double> ParseDouble(std::string_view text) {
#if defined(__cpp_lib_to_chars)
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
#else
    return Portable::ParseDouble(text);
#endif
}

} // namespace Engine::Compat
