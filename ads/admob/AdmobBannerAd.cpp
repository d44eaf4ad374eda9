/*
 * Works out a banner's size and place from the screen's pixels, density and padding preferences,
 * and wraps the SDK's BannerView. Create must come first: it computes the size and, for a custom
 * position, the place, then builds the view and hooks the callbacks. Load, Show and Hide do
 * nothing without a view. Destroy drops the view, and Create begins with it, so one unit can be
 * created again.
 */
#include "ads/admob/AdmobBannerAd.h"

#include "ads/admob/AdmobRequest.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Screen.h"
#include "framework/C.h"
#include "sdk/admob/BannerView.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Ads {

namespace {
using Sdk::Admob::AdSize;

// The default rounding mode rounds halves to even.
int round(double v) {
    return static_cast<int>(std::nearbyint(v));
}
// Pixels per density-independent pixel, taking 160 dpi as 1, so 480 dpi gives 3.
double scaleOf(const AdmobBannerAd::Screen& screen) {
    return screen.dpi / 160.0;
}
// The scale as a whole number, used for the height steps: 420 dpi is 2.625 and becomes 3, 400 dpi
// is 2.5 and becomes 2.
int kOf(const AdmobBannerAd::Screen& screen) {
    return round(scaleOf(screen));
}
// A padding preference held to 0..max: the remote configuration stores whatever it fetched,
// and a padding past the screen would place the banner off it (or overflow the arithmetic).
int padding(const char* key, int fallback, int max) {
    const int stored = Engine::Preferences::instance().getInt(key, fallback);
    // std::clamp requires a lower bound no greater than the upper one, so a negative max counts as
    // 0.
    const int held = std::clamp(stored, 0, std::max(0, max));
    if (held != stored)
        Engine::Log::error(std::string("stored preference \"") + key + "\" holds " + std::to_string(stored) +
                           ", outside its range; read as " + std::to_string(held));
    return held;
}
} // namespace

AdmobBannerAd::Screen AdmobBannerAd::Screen::Current() {
    return {static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height()),
            Engine::Screen::dpi()};
}

// The result is in density-independent pixels. A 1080 x 1920 screen at 480 dpi with padding 30
// gives width (1080 - 60) / 3 = 340 and, as 1920 is above 1200 but within 2160, height 50.
AdSize AdmobBannerAd::calculateAdSize(int paddingX, const Screen& screen) {
    const double scale = scaleOf(screen);
    const int k = kOf(screen);
    const int width = round((screen.width - 2.0 * paddingX) / scale);
    // 90 stays only for screens above both steps and less than twice as high as wide. At 480 dpi,
    // 1080 x 2400 is past 2160, but 2400 / 1080 is 2 in whole numbers, so it gets 50.
    int height = 90;
    if (screen.height <= 400.0 * k)
        height = 32;
    else if (screen.height <= 720.0 * k)
        height = 50;
    else if (static_cast<int>(screen.height) / std::max(1, static_cast<int>(screen.width)) >= 2)
        height = 50;
    return {width, height};
}

// The result is in screen pixels, and there is no height-to-width test as in calculateAdSize: at
// 480 dpi a height of 1920 gives 150 and 2400 gives 270.
int AdmobBannerAd::calculateSmartBannerHeight(const Screen& screen) {
    const int k = kOf(screen);
    if (screen.height <= 400.0 * k) return 32 * k;
    if (screen.height <= 720.0 * k) return 50 * k;
    return 90 * k;
}

int AdmobBannerAd::calculateBannerHeightInPixels(const AdSize& size, const Screen& screen) {
    return size.smart ? calculateSmartBannerHeight(screen) : size.height * kOf(screen);
}

// Computes in pixels and converts last. On 1080 x 1920 at 480 dpi with a height of 50 and paddings
// 30 and 60, h is 150, x is 30 / 3 = 10 and y is (1920 - 210) / 3 = 570.
AdmobBannerAd::Place AdmobBannerAd::customPlace(const AdSize& size, int paddingX, int paddingY,
                                                const Screen& screen) {
    const double scale = scaleOf(screen);
    const int h = calculateBannerHeightInPixels(size, screen);
    return {round(paddingX / scale), round((screen.height - (h + paddingY)) / scale)};
}

AdSize AdmobBannerAd::sdkSize(IAdSize adSize, int paddingX, const Screen& screen) {
    switch (adSize) {
    case IAdSize::MediumRectangle:
        return AdSize::MediumRectangle();
    case IAdSize::IABBanner:
        return AdSize::IABBanner();
    case IAdSize::Leaderboard:
        return AdSize::Leaderboard();
    case IAdSize::SmartBanner:
        return AdSize::SmartBanner();
    case IAdSize::Custom:
        return calculateAdSize(paddingX, screen);
    case IAdSize::Banner:
        break;
    }
    return AdSize::Banner();
}

// Defined here, like the destructor, because unique_ptr needs the complete BannerView, which the
// header only declares.
AdmobBannerAd::AdmobBannerAd() = default;

AdmobBannerAd::~AdmobBannerAd() {
    Destroy();
}

void AdmobBannerAd::Create(const std::string& adUnitId, IAdSize adSize, IAdPosition position,
                           const std::string&, AdCallback onLoaded, AdCallback onFailedToLoad,
                           AdCallback onAdLeavingApp) {
    Destroy();
    // A new object rather than new members in the old one, so whatever still holds the earlier
    // callbacks does not report to the new handlers.
    _callbacks = std::make_shared<AdmobCallbacks>();
    _callbacks->onAdLoadedCB = std::move(onLoaded);
    _callbacks->onAdFailedCB = std::move(onFailedToLoad);
    _callbacks->onAdLeavingApplicationCB = std::move(onAdLeavingApp);
    const Screen screen = Screen::Current();
    // Half the screen width is the limit, so taking the padding off both sides cannot make the
    // custom width negative.
    const int paddingX =
        padding(Framework::C::Padding_Banner_X_Value_Key, Framework::C::DefaultPaddingBannerXValue,
                static_cast<int>(screen.width) / 2);
    const AdSize size = sdkSize(adSize, paddingX, screen);
    if (position == IAdPosition::Custom) {
        // The limit depends on the banner's height, so the size must be known first. With a 150
        // pixel banner on a 1920 pixel screen it is 1770, which puts the banner's top at 0.
        const int paddingY =
            padding(Framework::C::Padding_Banner_Y_Value_Key, Framework::C::DefaultPaddingBannerYValue,
                    static_cast<int>(screen.height) - calculateBannerHeightInPixels(size, screen));
        const Place place = customPlace(size, paddingX, paddingY, screen);
        banner = std::make_unique<Sdk::Admob::BannerView>(adUnitId, size, place.x, place.y);
    } else {
        banner = std::make_unique<Sdk::Admob::BannerView>(
            adUnitId, size,
            position == IAdPosition::Top ? Sdk::Admob::AdPosition::Top : Sdk::Admob::AdPosition::Bottom);
    }
    // Hooked before Create returns, so the handlers are in place before Load can be called on the
    // new view.
    AdmobCallbacks::Hook(*banner, _callbacks, false);
}

void AdmobBannerAd::Load(const IAdRequest& request) {
    if (banner) banner->LoadAd(AdmobRequest::From(request));
}

void AdmobBannerAd::Show() {
    if (banner) banner->Show();
}

void AdmobBannerAd::Hide() {
    if (banner) banner->Hide();
}

void AdmobBannerAd::Destroy() {
    // Create and the destructor both call this whether or not there is a view, so a missing one is
    // not an error.
    if (!banner) return;
    banner->Destroy();
    banner.reset();
}

} // namespace Ads
