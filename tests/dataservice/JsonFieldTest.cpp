/*
 * Pins down how loosely typed JSON values become integers, texts, booleans and times, and how the
 * ShopItem and LocalNotification records apply those rules. The JsonField tests come first because
 * the records' results follow from them: a type of "0.0" is Free because the text reads as the
 * integer 0. The kind of exception matters too, since a missing required integer and a malformed
 * text are told apart.
 */
#include "services/data/JsonField.h"
#include "services/data/LocalNotification.h"
#include "services/data/ShopItem.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

using json = Engine::Json::Value;
using Services::Data::JsonField;
using Services::Data::LocalNotification;
using Services::Data::ProductType;
using Services::Data::ShopItem;

TEST(JsonField, IntegersInInvariantNotation) {
    // An exponent is fine as long as the result is whole: 1.5e1 is 15 and 500e-2 is 5, but 0.01e1
    // is 0.1 and is refused. Outer spaces are ignored, inner ones are not. The value must fit an
    // int, so 2147483648, one past INT_MAX, gives nothing, and an exponent too large for an int
    // itself must not overflow on the way.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"0", 0},
        {"0.0", 0},
        {" 42 ", 42},
        {"-7", -7},
        {"+3", 3},
        {"1,000", 1000},
        {"1e3", 1000},
        {"1.5e1", 15},
        {"2.50E1", 25},
        {"500e-2", 5},
        {"5.", 5},
        {"-2147483648", INT_MIN},
        {"2147483647", INT_MAX},
        {"1.5", std::nullopt},
        {"0.01e1", std::nullopt},
        {"2147483648", std::nullopt},
        {"1e10", std::nullopt},
        {"1e999999999999", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {".", std::nullopt},
        {"1e", std::nullopt},
        {",5", std::nullopt},
        {"0x10", std::nullopt},
        {"1 2", std::nullopt},
    };
    for (auto [text, value] : cases)
        EXPECT_EQ(JsonField::ParseInteger(text), value) << '"' << text << '"';
}

TEST(JsonField, ValuesAreReadByTheirTextForm) {
    const json object = {{"n", 2.0}, {"s", "Yes"}, {"b", true},     {"y", "y"},
                         {"one", 1}, {"no", "no"}, {"nil", nullptr}};
    EXPECT_EQ(JsonField::Integer(object, "n"), 2);
    EXPECT_EQ(JsonField::Integer(object, "s"), 0); // not a number
    // The fallback stands in for an absent key, whereas a value that is present but not a number
    // reads as 0.
    EXPECT_EQ(JsonField::IntegerOr(object, "missing", -1), -1);
    EXPECT_THROW(JsonField::Integer(object, "missing"), std::out_of_range);
    EXPECT_EQ(JsonField::Text(object, "missing"), "");
    EXPECT_EQ(JsonField::Text(object, "nil"), "");
    EXPECT_EQ(JsonField::Text(object, "one"), "1");
    for (const char* key : {"s", "b", "y", "one"})
        EXPECT_TRUE(JsonField::Boolean(object, key)) << key;
    // The number 2 counts as false, so this is not a test for nonzero: of the numbers here only 1
    // is true.
    for (const char* key : {"no", "n", "nil", "missing"})
        EXPECT_FALSE(JsonField::Boolean(object, key)) << key;
}

TEST(JsonField, TimeOfDayMustBeExactlyHoursColonMinutes) {
    EXPECT_EQ(JsonField::HourMinute({{"t", "00:00"}}, "t"), std::make_pair(0, 0));
    EXPECT_EQ(JsonField::HourMinute({{"t", "23:59"}}, "t"), std::make_pair(23, 59));
    // Hours need two digits, and unlike integers a time is not trimmed, so a trailing space is
    // enough to refuse it.
    for (const char* text : {"8:30", "24:00", "20:60", "20-30", "20:30 ", "2030", ""})
        EXPECT_THROW(JsonField::HourMinute({{"t", text}}, "t"), std::invalid_argument) << text;
    // A missing time fails just like a malformed one, not with the out_of_range of a missing
    // integer.
    EXPECT_THROW(JsonField::HourMinute(json::object(), "t"), std::invalid_argument);
}

TEST(ShopItemRecord, ReadsEveryFieldByTheValueRules) {
    const auto item = ShopItem::FromJson({{"name", "Free Hints"},
                                          {"background_color", "#FF8000"},
                                          {"type", "0.0"},
                                          {"image_path", "UI/hint_icon"},
                                          {"visible", "YES"}});
    EXPECT_EQ(item.Name, "Free Hints");
    // Each pair of hex digits is divided by 255: FF gives 1 and 80 gives 128 / 255. With six
    // digits the alpha is 1.
    EXPECT_EQ(item.BackgroundColor, Engine::Color(1, 128 / 255.f, 0, 1));
    EXPECT_EQ(item.Type, ProductType::Free);
    EXPECT_EQ(item.ImagePath, "UI/hint_icon");
    EXPECT_TRUE(item.IsVisible);

    // Eight digits carry the alpha last, so 80 gives 128 / 255 here. Name and visible are left out
    // on purpose, to show that they are optional.
    const auto hidden = ShopItem::FromJson({{"background_color", "00000080"}, {"type", 0}});
    EXPECT_EQ(hidden.BackgroundColor, Engine::Color(0, 0, 0, 128 / 255.f));
    EXPECT_FALSE(hidden.IsVisible);
    EXPECT_EQ(hidden.Name, "");
}

TEST(ShopItemRecord, AnItemWithoutTypeOrWithABadColourCannotBeRead) {
    EXPECT_THROW(ShopItem::FromJson({{"background_color", "#FF8000"}}), std::out_of_range);
    EXPECT_THROW(ShopItem::FromJson({{"background_color", "#F80"}, {"type", 0}}), std::invalid_argument);
    // A missing colour is refused like a malformed one, while a missing type above is
    // out_of_range.
    EXPECT_THROW(ShopItem::FromJson({{"type", 0}}), std::invalid_argument);
    EXPECT_ANY_THROW(ShopItem::FromJson(json(5))); // not an object
}

TEST(LocalNotificationRecord, ASlotWithoutADayHasDayMinusOne) {
    const auto slot = LocalNotification::FromJson({{"hh_mm", "20:30"}, {"contents", {"first", "second"}}});
    EXPECT_EQ(slot.DayOfWeek, -1);
    EXPECT_EQ(slot.Hour, 20);
    EXPECT_EQ(slot.Minute, 30);
    EXPECT_EQ(slot.Contents, (std::vector<std::string>{"first", "second"}));

    EXPECT_EQ(
        LocalNotification::FromJson({{"day_of_week", "3"}, {"hh_mm", "07:05"}, {"contents", json::array()}})
            .DayOfWeek,
        3);
    // A day that is present but unreadable becomes 0, which keeps it distinct from the -1 of an
    // absent day. The empty message array is accepted here.
    EXPECT_EQ(
        LocalNotification::FromJson({{"day_of_week", "x"}, {"hh_mm", "07:05"}, {"contents", json::array()}})
            .DayOfWeek,
        0);
}

TEST(LocalNotificationRecord, ASlotWithoutTimeOrMessagesCannotBeRead) {
    EXPECT_THROW(LocalNotification::FromJson({{"contents", {"a"}}}), std::invalid_argument);
    EXPECT_THROW(LocalNotification::FromJson({{"hh_mm", "20:30"}}), std::invalid_argument);
    // A single text is not taken as a list of one message; contents must be an array.
    EXPECT_THROW(LocalNotification::FromJson({{"hh_mm", "20:30"}, {"contents", "a"}}), std::invalid_argument);
}
