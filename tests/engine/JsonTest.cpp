#include "engine/Json.h"

#include <gtest/gtest.h>

#include <string>

using Engine::Json;

namespace {

std::string nested(int depth, const std::string& inside = "") {
    return std::string(size_t(depth), '[') + inside + std::string(size_t(depth), ']');
}

// What a message may carry: printable ASCII, never a long run of outside text.
void expectShortPlainMessage(const std::string& message) {
    EXPECT_LE(message.size(), Json::MessageLength + 3) << message;
    for (char c : message)
        EXPECT_TRUE(c >= ' ' && c <= '~') << message;
}

TEST(Json, EveryFaultOfTheTextIsAnErrorWithAShortPlainMessage) {
    const std::string cases[] = {
        "",
        "[1, 2",
        "[[1, 2, 1e400]]",                      // a number too large for a double
        "{\"a\": 1} trailing",                  //
        "\"\xff\xfe\"",                         // not UTF-8
        "[\"" + std::string(5000, 'x') + "\"x", // a long token quoted in the library's message
        nested(100000),                         // deep enough to overflow the stack if parsed
        nested(Json::MaxDepth + 1),
        "{\"a\":" + nested(Json::MaxDepth) + "}",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        try {
            Json::Parse(text);
            ADD_FAILURE() << "parsed";
        } catch (const Json::Error& e) {
            expectShortPlainMessage(e.what());
        }
    }
}

TEST(Json, NestingUpToTheLimitIsRead) {
    EXPECT_NO_THROW(Json::Parse(nested(Json::MaxDepth)));
    // Brackets inside texts are not nesting, escaped quotes included.
    EXPECT_EQ(Json::Parse("[\"" + std::string(200, '[') + "\\\"{\"]")[0].get<std::string>().size(), 202u);
}

TEST(Json, AReadValueThatDoesNotFitIsAnError) {
    EXPECT_THROW(Json::To<int>(Json::Parse("\"seven\"")), Json::Error);
    EXPECT_THROW(Json::To<std::string>(Json::Parse("[1]")), Json::Error);
}

TEST(Json, ExcerptsNeverCarryASubtreeWhole) {
    EXPECT_EQ(Json::Excerpt(Json::Parse("[[1, 2], 3]")), "[...]");
    EXPECT_EQ(Json::Excerpt(Json::Parse("{\"a\": {}}")), "{...}");
    EXPECT_EQ(Json::Excerpt(Json::Parse("[]")), "[]");
    EXPECT_EQ(Json::Excerpt(Json::Parse("2.5")), "2.5");
    EXPECT_LE(Json::Excerpt(Json::Value(std::string(1000, 'y'))).size(), 43u);
}

} // namespace
