/*
 * Checks the hand-written number formatting and parsing in Engine::Compat::Portable against
 * std::to_chars and std::from_chars. The library's answer is computed afresh for each input, so
 * the tables hold inputs only and no expected texts.
 */
#include "engine/Compat.h"

#include <gtest/gtest.h>

#include <charconv>
#include <limits>
#include <string>

namespace {

template <typename Float> std::string libraryText(Float value) {
    char buffer[64];
    // to_chars writes no terminating zero; the returned ptr marks the end of the text.
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// The browser build's older library has no floating-point to_chars or from_chars: the written-out
// forms it uses must give what the library gives here, or analytics and remote values would read
// differently there.
TEST(Compat, PortableNumberTextsMatchTheLibrary) {
    // The shorter of plain and exponent form wins, plain on a tie: 100000 becomes 1e+05, but 0.001
    // stays 0.001.
    for (const double value :
         {0.0, 1.0, -1.5, 0.1, 1.0 / 3, 0.0001, 0.001, 100000.0, 123456.0, 1234567.0, 123456789.125, 1e21,
          1e300, -2.5e-300, 5e-324, 3.141592653589793, std::numeric_limits<double>::max()})
        EXPECT_EQ(Engine::Compat::Portable::ShortestText(value), libraryText(value)) << value;
    // Floats need their own digits: 0.1f is 0.1, but widened to double it would be
    // 0.10000000149011612.
    for (const float value : {0.0f, 1.0f, 1.5f, 0.1f, 1.0f / 3, 16777216.0f, 1e-30f, 3.4e38f, 2.5e-4f})
        EXPECT_EQ(Engine::Compat::Portable::ShortestText(value), libraryText(value)) << value;
}

TEST(Compat, PortableNumberReadingMatchesTheLibraryOnFiniteNumbers) {
    for (const char* text :
         {"0",      "-0", "1.5", "-2.25e3", ".5", "5.",   "1e-5", "1E+5", "123456789012345678",
          "",       "+1", " 1",  "1 ",      "1e", "1.5x", "--1",  "0x10", "1e400",
          "1e-400", "-",  "."}) {
        const auto portable = Engine::Compat::Portable::ParseDouble(text);
        const std::string_view view(text);
        double value = 0;
        const auto [stop, error] = std::from_chars(view.data(), view.data() + view.size(), value);
        // Only a text used up whole counts as read: "1.5x" stops at the x, and "1e400" fails as
        // out of range.
        const bool read = !view.empty() && error == std::errc{} && stop == view.data() + view.size();
        ASSERT_EQ(portable.has_value(), read) << '"' << text << '"';
        if (read) {
            EXPECT_EQ(*portable, value) << text;
        }
    }
}

} // namespace
