/*
 * Checks that ThemeController and the stored preference agree on the current theme, and that the
 * theme colours are readable. A controller reads the stored index during the frame that make()
 * steps, so a test stores its index before calling make(). Each change then writes the new index
 * back and runs the OnChangeTheme handlers.
 */
#include "screens/theme/ThemeController.h"
#include "tests/widgets/WidgetFixture.h"

#include "engine/Log.h"

using Progress::PreferenceHelper;
using Screens::ThemeController;
using Screens::Data::Theme;

namespace {

class ThemeControllerTest : public WidgetFixture {
protected:
    ThemeController& make() {
        auto* themes = Engine::Node::create("Themes")->addComponent<ThemeController>();
        step(); // set-up reads the stored index
        return *themes;
    }
};

TEST_F(ThemeControllerTest, ChangingTwiceReturnsToTheFirstThemeAndStoresEachIndex) {
    ThemeController& themes = make();
    // A screen recolours from the theme current when it hears the change.
    std::vector<Engine::Color> painted;
    // The handler reads the theme while the change is being announced. Were it called before the
    // switch, painted would hold light then dark, not dark then light.
    themes.OnChangeTheme.add([&] { painted.push_back(themes.CurrentTheme().BgColor); });

    themes.ChangeTheme();
    EXPECT_EQ(PreferenceHelper::CurrentTheme(), 1);
    themes.ChangeTheme();
    EXPECT_EQ(PreferenceHelper::CurrentTheme(), 0);

    EXPECT_EQ(painted, (std::vector<Engine::Color>{Theme::Dark().BgColor, Theme::Light().BgColor}));
    EXPECT_EQ(themes.CurrentTheme().BgColor, Theme::Light().BgColor);
}

TEST_F(ThemeControllerTest, StartsWithTheStoredTheme) {
    PreferenceHelper::SetCurrentTheme(1);
    EXPECT_EQ(make().CurrentTheme().BgColor, Theme::Dark().BgColor);
}

TEST_F(ThemeControllerTest, AStoredIndexThatIsNoThemeIsLoggedAndReadAsTheFirst) {
    PreferenceHelper::SetCurrentTheme(7);
    std::vector<std::string> errors;
    // The sink must be in place before make(), because the bad index is read and logged during its
    // step.
    auto previous = Engine::Log::setSink([&](Engine::Log::Level level, const std::string& line) {
        if (level == Engine::Log::Level::Error) errors.push_back(line);
    });
    ThemeController& themes = make();
    Engine::Log::setSink(previous);
    EXPECT_EQ(themes.CurrentIndex(), 0);
    EXPECT_EQ(errors.size(), 1u);
    // Index 7 counts as 0, so the next change leads to 1 as it would from a valid first theme.
    themes.ChangeTheme();
    EXPECT_EQ(themes.CurrentIndex(), 1);
}

TEST(Themes, TextStandsOutFromItsBackgrounds) {
    // Relative luminance contrast (WCAG): body text needs 4.5:1 to read comfortably.
    const auto luminance = [](Engine::Color c) {
        // This undoes the sRGB curve, which is a straight line near black and a power above it,
        // because luminance must be summed from linear light.
        const auto channel = [](float v) {
            return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
    };
    const auto contrast = [&](Engine::Color a, Engine::Color b) {
        const float la = luminance(a), lb = luminance(b);
        // The brighter colour goes on top, so the order of the arguments does not matter. The 0.05
        // keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21.
        return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
    };
    for (const Theme& t : {Theme::Light(), Theme::Dark()}) {
        EXPECT_GE(contrast(t.TextColor, t.BgColor), 4.5f);
        EXPECT_GE(contrast(t.TextColor, t.PanelColor), 4.5f);
        EXPECT_GE(contrast(t.TitleColor, t.BgColor), 4.5f);
        // WCAG accepts 3:1 for large text.
        EXPECT_GE(contrast(t.AccentTextColor, t.AccentColor), 3.0f) << "large button text";
        EXPECT_GE(contrast(t.ButtonTextColor, t.ButtonColor), 4.5f);
    }
}

} // namespace
