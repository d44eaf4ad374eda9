/*
 * Keeps a banner strip on the overlay in step with three conditions: not destroyed, visible and
 * loaded. Each call that changes one of them, and the callback of a filled load, ends in
 * refresh(), which opens or closes the strip.
 */
#include "sdk/admob/BannerView.h"

#include "engine/Screen.h"
#include "sdk/overlay/OverlayPanel.h"
#include "sdk/testads/TestAdScreens.h"

namespace Sdk::Admob {

namespace {
float pixelsPerDp() {
    return Engine::Screen::dpi() / 160.f;
}

// The smart banner's height in dp: by the screen's height in dp.
float smartHeightDp() {
    const float heightDp = static_cast<float>(Engine::Screen::height()) / pixelsPerDp();
    // At 320 dpi a 1280-pixel-high screen is 640 dp, which gives a 50 dp banner, drawn 100 pixels
    // high.
    return heightDp <= 400 ? 32.f : heightDp <= 720 ? 50.f : 90.f;
}
} // namespace

BannerView::BannerView(const std::string& adUnitId, AdSize size, AdPosition position)
    : _adUnitId(adUnitId), _size(size), _position(position) {}

BannerView::BannerView(const std::string& adUnitId, AdSize size, int x, int y)
    : _adUnitId(adUnitId), _size(size), _custom(true), _x(x), _y(y) {}

BannerView::~BannerView() {
    // Ends the life first, so pending loads and clicks tied to it are dropped before the strip
    // goes.
    endLife();
    Destroy();
}

void BannerView::LoadAd(const AdRequest&) {
    if (_destroyed) return;
    load(_adUnitId, [this] { refresh(); });
}

void BannerView::Show() {
    _visible = true;
    refresh();
}

void BannerView::Hide() {
    _visible = false;
    refresh();
}

void BannerView::Destroy() {
    _destroyed = true;
    refresh();
}

Engine::Rect BannerView::ScreenRect() const {
    const float scale = pixelsPerDp();
    const float screenW = static_cast<float>(Engine::Screen::width());
    const float screenH = static_cast<float>(Engine::Screen::height());
    const float w = _size.smart ? screenW : static_cast<float>(_size.width) * scale;
    const float h = (_size.smart ? smartHeightDp() : static_cast<float>(_size.height)) * scale;
    // Flips y from top-down to bottom-up: y 20 with a 50 dp banner at 320 dpi on 1280 pixels gives
    // 1280 - (40 + 100) = 1140.
    if (_custom)
        return {static_cast<float>(_x) * scale, screenH - (static_cast<float>(_y) * scale + h), w, h};
    return {(screenW - w) / 2, _position == AdPosition::Top ? screenH - h : 0.f, w, h};
}

bool BannerView::IsShowing() const {
    return static_cast<bool>(_strip);
}

void BannerView::refresh() {
    const bool show = !_destroyed && _visible && IsLoaded();
    // A strip already up stays as it is when another ad loads.
    if (show == IsShowing()) return;
    if (!show) {
        _strip->Close();
        _strip = {};
        return;
    }
    _strip = TestAdScreens::ShowBanner(
                 Network, ScreenRect(),
                 Engine::whileAlive(*this, [](BannerView& self) { self.raise(self.OnAdLeavingApplication); }))
                 .handle<OverlayPanel>();
}

} // namespace Sdk::Admob
