#include "engine/backend/sdl/SdlBackend.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {

namespace {

constexpr int kDefaultWidth = 540;
constexpr int kDefaultHeight = 960;

[[noreturn]] void failSdl(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// The default portrait window, shrunk (keeping its shape) to fit the display's usable area.
SDL_Point defaultWindowSize() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        return {kDefaultWidth, kDefaultHeight};
    const float fit =
        std::min({1.f, 0.92f * float(usable.w) / kDefaultWidth, 0.92f * float(usable.h) / kDefaultHeight});
    return {int(std::lround(kDefaultWidth * fit)), int(std::lround(kDefaultHeight * fit))};
}

Uint8 channel(float v) {
    return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255));
}

} // namespace

SdlBackend::SdlBackend(const SdlOptions& options) : _dummy(options.dummyVideo), _dpi(options.defaultDpi) {
    // Mouse and touch each report themselves; neither should pretend to be the other.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // SDL turns SIGINT and SIGTERM into its quit event, so they end the game through its own
    // quit (stores flushed) like the window's close button; nothing may switch that off.
    SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "0", SDL_HINT_OVERRIDE);
    if (_dummy) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // The desktop matches a window to its launcher entry (name, icon, dock) by the window's X11
    // class or Wayland app id; a value already in the environment wins.
    if (!options.appId.empty()) {
        SDL_setenv("SDL_VIDEO_X11_WMCLASS", options.appId.c_str(), 0);
        SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.appId.c_str(), 0);
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) failSdl("cannot start SDL video");
    try {
        SDL_Point size = options.width > 0 && options.height > 0
                             ? SDL_Point{options.width, options.height}
                             : (_dummy ? SDL_Point{kDefaultWidth, kDefaultHeight} : defaultWindowSize());
        _window = SDL_CreateWindow("Zorvanta", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!_window) failSdl("cannot open the window");
        if (!options.icon.rgba.empty()) setIcon(options.icon);
        if (!_dummy) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
        if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
        if (!_renderer) failSdl("cannot create a renderer");
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        float ddpi = 0;
        if (!_dummy && SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), &ddpi, nullptr, nullptr) == 0 &&
            ddpi > 0)
            _dpi = ddpi;
        _shapes = std::make_unique<SdlShapes>(_renderer);
        _text = std::make_unique<SdlText>(_renderer, options.fontPath, options.fontBoldPath);
        _audio = std::make_unique<SdlAudio>();
    } catch (...) {
        _text.reset();
        _shapes.reset();
        if (_renderer) SDL_DestroyRenderer(_renderer);
        if (_window) SDL_DestroyWindow(_window);
        SDL_Quit();
        throw;
    }
}

SdlBackend::~SdlBackend() {
    // Fonts, mixer and textures go before the renderer and SDL itself.
    _audio.reset();
    _text.reset();
    _shapes.reset();
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_Quit();
}

Vec2 SdlBackend::screenSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return {float(w), float(h)};
}

Vec2 SdlBackend::pixelsPerPoint() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    const Vec2 pixels = screenSize();
    return {w > 0 ? pixels.x / float(w) : 1.f, h > 0 ? pixels.y / float(h) : 1.f};
}

void SdlBackend::drawRect(const DrawCommand& c) {
    if (c.color.a <= 0) return;
    SDL_SetRenderDrawColor(_renderer, channel(c.color.r), channel(c.color.g), channel(c.color.b),
                           channel(c.color.a));
    if (std::abs(c.angle) < 1e-3f) {
        const SDL_FRect r{c.center.x - c.size.x * 0.5f, c.center.y - c.size.y * 0.5f, c.size.x, c.size.y};
        SDL_RenderFillRectF(_renderer, &r);
        return;
    }
    const float rad = c.angle * 3.14159265f / 180.f, cs = std::cos(rad), sn = std::sin(rad);
    const SDL_Color colour{channel(c.color.r), channel(c.color.g), channel(c.color.b), channel(c.color.a)};
    SDL_Vertex v[4];
    const float corners[4][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (int i = 0; i < 4; ++i) {
        const float x = corners[i][0] * c.size.x, y = corners[i][1] * c.size.y;
        // Counter-clockwise on screen, where y points down.
        v[i] = {{c.center.x + x * cs + y * sn, c.center.y - x * sn + y * cs}, colour, {0, 0}};
    }
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer, nullptr, v, 4, indices, 6);
}

void SdlBackend::render(const DrawList& frame) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    const Color& bg = frame.clearColor;
    SDL_SetRenderDrawColor(_renderer, channel(bg.r), channel(bg.g), channel(bg.b), 255);
    SDL_RenderClear(_renderer);
    bool clipping = false;
    for (const DrawCommand& c : frame.commands) {
        if (c.clipped) {
            // Every pixel the clip box touches, so a panel's own edge is not shaved off.
            const int x0 = int(std::floor(c.clip.x)), y0 = int(std::floor(c.clip.y));
            const SDL_Rect clip{x0, y0, int(std::ceil(c.clip.x + c.clip.w)) - x0,
                                int(std::ceil(c.clip.y + c.clip.h)) - y0};
            if (clip.w <= 0 || clip.h <= 0) continue;
            SDL_RenderSetClipRect(_renderer, &clip);
            clipping = true;
        } else if (clipping) {
            SDL_RenderSetClipRect(_renderer, nullptr);
            clipping = false;
        }
        switch (c.kind) {
        case DrawCommand::Kind::Rect:
            drawRect(c);
            break;
        case DrawCommand::Kind::Sprite:
            _shapes->draw(c);
            break;
        case DrawCommand::Kind::Text:
            _text->draw(c);
            break;
        }
    }
}

void SdlBackend::present() {
    SDL_RenderPresent(_renderer);
    _shapes->endFrame();
    _text->endFrame();
}

void SdlBackend::setIcon(const PixelImage& icon) {
    // SDL keeps its own copy of the icon, so the surface only borrows the pixels.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.rgba.data()), icon.width, icon.height,
                                           32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::warning(std::string("no window icon: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
}

PixelImage SdlBackend::readPixels() const {
    const Vec2 size = screenSize();
    PixelImage image(int(size.x), int(size.y));
    SDL_RenderSetClipRect(_renderer, nullptr);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                             image.width * 4) != 0)
        failSdl("cannot read the screen");
    return image;
}

void SdlBackend::openUrl(const std::string& url) {
    // With no display there is no browser to show it in; the log tells what would have opened.
    if (_dummy || SDL_OpenURL(url.c_str()) != 0) Log::info("open link: " + url);
}

void SdlBackend::setClipboard(const std::string& text) {
    _clipboard = text;
    if (!_dummy && SDL_SetClipboardText(text.c_str()) != 0)
        Log::warning(std::string("cannot set the clipboard: ") + SDL_GetError());
}

} // namespace Engine
