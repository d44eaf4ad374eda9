/*
 * Fills in the twelve colours of the light and the dark theme; each call returns a fresh Theme by
 * value.
 */
#include "screens/theme/Theme.h"

namespace Screens::Data {

namespace {
// Channels run from 0 to 255 and are divided as floats, since whole-number division would turn 235
// / 255 into 0 instead of about 0.92. Alpha is already a fraction from 0 to 1 and passes through
// unchanged.
constexpr Engine::Color rgb(int r, int g, int b, float a = 1) {
    return {r / 255.f, g / 255.f, b / 255.f, a};
}
} // namespace

Theme Theme::Light() {
    Theme t;
    t.TitleColor = rgb(44, 62, 110);
    t.BgColor = rgb(246, 241, 231);
    t.TopPanelColor = rgb(232, 223, 206);
    t.PanelColor = rgb(255, 252, 246);
    t.TextColor = rgb(46, 52, 68);
    t.SubTextColor = rgb(120, 116, 108);
    t.AccentColor = rgb(235, 107, 86);
    t.AccentTextColor = rgb(255, 255, 255);
    t.ButtonColor = rgb(222, 214, 198);
    t.ButtonTextColor = rgb(46, 52, 68);
    t.LockedColor = rgb(196, 190, 180);
    t.DimColor = rgb(30, 26, 20, 0.62f);
    return t;
}

Theme Theme::Dark() {
    Theme t;
    t.TitleColor = rgb(255, 204, 112);
    t.BgColor = rgb(22, 26, 38);
    t.TopPanelColor = rgb(32, 38, 54);
    t.PanelColor = rgb(38, 45, 64);
    t.TextColor = rgb(232, 236, 244);
    t.SubTextColor = rgb(146, 154, 176);
    t.AccentColor = rgb(255, 176, 64);
    t.AccentTextColor = rgb(28, 24, 16);
    t.ButtonColor = rgb(54, 63, 88);
    t.ButtonTextColor = rgb(232, 236, 244);
    t.LockedColor = rgb(70, 76, 94);
    t.DimColor = rgb(0, 0, 0, 0.6f);
    return t;
}

} // namespace Screens::Data
