#include "engine/backend/sdl/SdlBackend.h"

#include "engine/Log.h"
#include "engine/backend/sdl/SdlBackgroundTask.h"
#include "engine/backend/sdl/SdlChangedArea.h"
#include "engine/backend/sdl/SdlCopy.h"
#include "engine/backend/sdl/SdlRendererChoice.h"
#include "engine/backend/sdl/SdlWindowIcon.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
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

// Sets a variable for SDL's start only, unless the environment gives it; true when it did.
bool setForStart(const char* name, const char* value) {
    if (std::getenv(name)) return false;
    setenv(name, value, 1);
    return true;
}

// With no session bus named, D-Bus would start one through dbus-launch, looked for along the
// whole PATH, before SDL reaches the display; where no session bus runs there is no screen saver
// or input method to reach over one. A bus in the user's runtime folder is still found.
const char* sessionBusForStart() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    if (runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", error)) return nullptr;
    return "disabled:";
}

// The game reads no typed text, so the X input method need not parse the locale's compose
// table, about a third of SDL's start under X. Only SDL's start sees the empty table and the
// unknown bus: programs the game opens later (a browser for a link) inherit the user's own.
void startVideo(bool dummy) {
    const bool compose = setForStart("XCOMPOSEFILE", "/dev/null");
    const char* bus = sessionBusForStart();
    const bool busSet = bus && setForStart("DBUS_SESSION_BUS_ADDRESS", bus);
    const int started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (compose) unsetenv("XCOMPOSEFILE");
    if (busSet) unsetenv("DBUS_SESSION_BUS_ADDRESS");
    if (started != 0) failSdl("cannot start SDL video");
    // With no display to reach SDL settles for drawing off-screen: the game would run with no
    // window to show it. Unless that was asked for, say so and how to run without one.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!dummy && !std::getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
        SDL_Quit();
        throw std::runtime_error(
            "no display found (neither an X server at DISPLAY nor a Wayland compositor answers); "
            "to run without one, draw off-screen with --video dummy");
    }
}

// Pixels as words, 0xXXRRGGBB, to the bytes R, G, B: the window is opaque, whatever blending
// left in the top byte is not shown.
void xrgbToRgb(const uint8_t* words, uint8_t* rgb, size_t pixels) {
    for (size_t i = 0; i < pixels; ++i, words += 4, rgb += 3) {
        uint32_t pixel;
        std::memcpy(&pixel, words, 4);
        rgb[0] = uint8_t(pixel >> 16);
        rgb[1] = uint8_t(pixel >> 8);
        rgb[2] = uint8_t(pixel);
    }
}

int driverIndex(const std::string& name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && name == info.name) return i;
    }
    return -1;
}

SDL_Renderer* createRenderer(SDL_Window* window, const std::string& choice) {
    if (choice == SdlRendererChoice::Software) return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (choice == SdlRendererChoice::Accelerated)
        return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    const int index = driverIndex(choice);
    if (index < 0) {
        Log::warning("no renderer named \"" + choice + "\"; using the accelerated one");
        return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    }
    return SDL_CreateRenderer(window, index, 0);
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
    const std::string renderer =
        SdlRendererChoice::resolve(options.renderer, _dummy, SdlRendererChoice::gpuPresent());
    // Without this the software renderer's window surface is itself drawn through OpenGL.
    if (renderer == SdlRendererChoice::Software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The faces are opened and the icon drawn (where the window shows one) while SDL reaches the
    // display.
    std::unique_ptr<SdlFaces> faces;
    PixelImage icon;
    SdlBackgroundTask ahead([&faces, &icon, &options] {
        faces = std::make_unique<SdlFaces>(SdlFaces::Paths{options.fontPath, options.fontBoldPath,
                                                           options.fontDisplayPath, options.fontFallbackPath},
                                           options.fallbackArriving);
        if (options.icon && SdlWindowIcon::Shown()) icon = options.icon();
    });
    startVideo(_dummy);
    try {
        ahead.wait();
        SDL_Point size = options.width > 0 && options.height > 0
                             ? SDL_Point{options.width, options.height}
                             : (_dummy ? SDL_Point{kDefaultWidth, kDefaultHeight} : defaultWindowSize());
        _window = SDL_CreateWindow("Zorvanta", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!_window) failSdl("cannot open the window");
        if (!icon.rgba.empty()) setIcon(icon);
        _renderer = createRenderer(_window, renderer);
        if (!_renderer && renderer != SdlRendererChoice::Software) {
            Log::warning("no " + renderer + " renderer (" + SDL_GetError() + "); drawing in software");
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!_renderer) failSdl("cannot create a renderer");
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        float ddpi = 0;
        if (!_dummy && SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), &ddpi, nullptr, nullptr) == 0 &&
            ddpi > 0)
            _dpi = ddpi;
        _shapes = std::make_unique<SdlShapes>(_renderer);
        _text = std::make_unique<SdlText>(_renderer, std::move(faces));
        _canvas = std::make_unique<SdlCanvas>(_renderer);
        // Blending is the software renderer's cost, and its picture is read back by a copy.
        if (rendererName() == "software") _backdrop = std::make_unique<SdlBackdrop>(_renderer);
        SDL_AddEventWatch(&SdlBackend::watchPicture, this);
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
    SDL_DelEventWatch(&SdlBackend::watchPicture, this);
    // Sound, fonts and textures go before the renderer and SDL itself.
    _audio.reset();
    _backdrop.reset();
    _canvas.reset();
    _text.reset();
    _shapes.reset();
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_Quit();
}

AudioDevice& SdlBackend::audio() {
    // Opened when the first sound plays: a run that never plays one (a screenshot, a quick
    // look) spends nothing on the device, neither at start nor in closing it.
    if (!_audio) _audio = std::make_unique<SdlAudio>();
    return *_audio;
}

std::string SdlBackend::rendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(_renderer, &info) == 0 ? info.name : "";
}

Vec2 SdlBackend::screenSize() const {
    // The window's own size, not the drawing target's, which lags a resize by a frame.
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(_window, &w, &h);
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
    SDL_SetRenderDrawColor(_renderer, Color::byte(c.color.r), Color::byte(c.color.g), Color::byte(c.color.b),
                           Color::byte(c.color.a));
    if (std::abs(c.angle) < 1e-3f) {
        const SDL_FRect r{c.center.x - c.size.x * 0.5f, c.center.y - c.size.y * 0.5f, c.size.x, c.size.y};
        // An opaque box covers what is under it whatever the blending; without it the software
        // renderer fills instead of blending every pixel (a full-screen backdrop costs 2 ms less).
        const bool opaque = Color::byte(c.color.a) == 255;
        if (opaque) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRectF(_renderer, &r);
        if (opaque) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        return;
    }
    const float rad = c.angle * 3.14159265f / 180.f, cs = std::cos(rad), sn = std::sin(rad);
    const SDL_Color colour{Color::byte(c.color.r), Color::byte(c.color.g), Color::byte(c.color.b),
                           Color::byte(c.color.a)};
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

SdlCopy SdlBackend::place(const DrawCommand& c) {
    switch (c.kind) {
    case DrawCommand::Kind::Rect: {
        // No texture: drawRect() draws it; the copy only says where.
        if (c.color.a <= 0) return {};
        SdlCopy copy{nullptr,
                     {c.center.x - c.size.x * 0.5f, c.center.y - c.size.y * 0.5f, c.size.x, c.size.y}};
        copy.turn(c.angle, {c.center.x, c.center.y});
        return copy;
    }
    case DrawCommand::Kind::Sprite:
        return _shapes->place(c);
    case DrawCommand::Kind::Text:
        return _text->place(c);
    }
    return {};
}

SDL_Rect SdlBackend::boxOf(const DrawCommand& c, const SdlCopy& copy) {
    const bool draws = copy.texture || (c.kind == DrawCommand::Kind::Rect && c.color.a > 0);
    SDL_Rect box = draws ? copy.box() : SDL_Rect{};
    if (c.clipped) {
        const SDL_Rect clip = clipOf(c);
        SDL_IntersectRect(&box, &clip, &box);
    }
    return box;
}

SDL_Rect SdlBackend::clipOf(const DrawCommand& c) {
    // Every pixel the clip box touches, so a panel's own edge is not shaved off.
    const int x0 = int(std::floor(c.clip.x)), y0 = int(std::floor(c.clip.y));
    return {x0, y0, int(std::ceil(c.clip.x + c.clip.w)) - x0, int(std::ceil(c.clip.y + c.clip.h)) - y0};
}

void SdlBackend::draw(const DrawCommand& c, const SdlCopy& copy) {
    switch (c.kind) {
    case DrawCommand::Kind::Rect:
        drawRect(c);
        break;
    case DrawCommand::Kind::Sprite:
        _shapes->draw(copy);
        break;
    case DrawCommand::Kind::Text:
        _text->draw(c, copy);
        break;
    }
}

std::optional<TextExtent> SdlBackend::measureText(const DrawCommand& text) {
    layTextsAgainOnceFallbackCame();
    return _text->measure(text);
}

void SdlBackend::layTextsAgainOnceFallbackCame() {
    if (_text->dropTextsLaidWithoutFallback()) _canvas->forget();
}

void SdlBackend::render(const DrawList& frame) {
    layTextsAgainOnceFallbackCame();
    std::vector<SdlLanding> landings = land(frame);
    std::vector<SDL_Rect> area = _canvas->begin(frame, landings);
    // A frame that draws nothing says nothing of what moves.
    if (_backdrop && !area.empty()) {
        const DrawList* held = _canvas->held();
        _backdrop->follow(
            held ? SdlChangedArea::unchangedBelow(*held, _canvas->heldLandings(), frame, landings) : 0,
            frame.commands.size());
    }
    for (SDL_Rect& region : area)
        region = drawRegion(frame, landings, region);
    SDL_RenderSetClipRect(_renderer, nullptr);
    _canvas->hold(frame, std::move(landings), area);
}

// Each command is placed once: its box tells whether it must be drawn, and its copy draws it.
// One the picture holds at the same place in the list lands where it did, its texture kept.
std::vector<SdlLanding> SdlBackend::land(const DrawList& frame) {
    const DrawList* held = _canvas->held();
    std::vector<SdlLanding> landings;
    landings.reserve(frame.commands.size());
    for (size_t i = 0; i < frame.commands.size(); ++i) {
        const DrawCommand& c = frame.commands[i];
        if (held && i < held->commands.size() && held->commands[i] == c) {
            landings.push_back(_canvas->heldLandings()[i]);
            if (c.kind == DrawCommand::Kind::Sprite) _shapes->keep(landings.back().copy.texture);
            if (c.kind == DrawCommand::Kind::Text) _text->keep(landings.back().copy.texture);
            continue;
        }
        const SdlCopy copy = place(c);
        landings.push_back({copy, boxOf(c, copy)});
    }
    return landings;
}

// Everything of the frame that reaches into one region, drawn afresh inside it alone; from the
// backdrop up where it holds the region, taking it there when it grows to it (the region then
// grows too). Where it drew.
SDL_Rect SdlBackend::drawRegion(const DrawList& frame, const std::vector<SdlLanding>& landings,
                                const SDL_Rect& region) {
    const size_t all = frame.commands.size();
    if (_backdrop && _backdrop->covers(region)) {
        SDL_RenderSetClipRect(_renderer, &region);
        _backdrop->restore(region);
        drawCommands(frame, landings, region, _backdrop->count(), all);
        return region;
    }
    if (const auto grown = _backdrop ? _backdrop->growTo(region, _canvas->size()) : std::nullopt) {
        clearRegion(frame, *grown);
        drawCommands(frame, landings, *grown, 0, _backdrop->count());
        const size_t count = _backdrop->count();
        if (!_backdrop->take(*grown)) {
            Log::warning(std::string("drawing every layer under an animation: ") + SDL_GetError());
            _backdrop.reset();
        }
        drawCommands(frame, landings, *grown, count, all);
        return *grown;
    }
    clearRegion(frame, region);
    drawCommands(frame, landings, region, 0, all);
    return region;
}

void SdlBackend::clearRegion(const DrawList& frame, const SDL_Rect& region) {
    SDL_RenderSetClipRect(_renderer, &region);
    const Color& bg = frame.clearColor;
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, Color::byte(bg.r), Color::byte(bg.g), Color::byte(bg.b), 255);
    SDL_RenderFillRect(_renderer, &region);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

// The commands [from, to) of the frame that reach into region, each clipped to it.
void SdlBackend::drawCommands(const DrawList& frame, const std::vector<SdlLanding>& landings,
                              const SDL_Rect& region, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
        if (!SDL_HasIntersection(&landings[i].box, &region)) continue;
        const DrawCommand& c = frame.commands[i];
        SDL_Rect clip = region;
        if (c.clipped) {
            const SDL_Rect own = clipOf(c);
            SDL_IntersectRect(&own, &region, &clip);
        }
        SDL_RenderSetClipRect(_renderer, &clip);
        draw(c, landings[i].copy);
    }
}

void SdlBackend::present() {
    _canvas->show();
    _shapes->endFrame();
    _text->endFrame();
}

void SdlBackend::invalidate() {
    _canvas->forget();
}

// Seen as SDL takes the events in, whoever polls them. A resize makes the window's surface anew
// even when the size comes back to what it was by the next frame, so the size alone cannot tell.
int SDLCALL SdlBackend::watchPicture(void* self, SDL_Event* event) {
    auto* backend = static_cast<SdlBackend*>(self);
    const bool lost =
        event->type == SDL_RENDER_TARGETS_RESET ||
        (event->type == SDL_WINDOWEVENT && event->window.windowID == SDL_GetWindowID(backend->_window) &&
         (event->window.event == SDL_WINDOWEVENT_EXPOSED ||
          event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED));
    if (lost) backend->invalidate();
    return 1;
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
    uint8_t* out = image.rgba.data();
    readRows([&out, &image](const uint8_t* rgb, int rows) {
        for (size_t i = 0, n = size_t(image.width) * size_t(rows); i < n; ++i, rgb += 3, out += 4) {
            std::memcpy(out, rgb, 3);
            out[3] = 255;
        }
    });
    return image;
}

void SdlBackend::readRows(const std::function<void(const uint8_t* rgb, int rows)>& take) const {
    constexpr int bandRows = 32;
    const Vec2 size = screenSize();
    const int width = int(size.x), height = int(size.y);
    SDL_RenderSetClipRect(_renderer, nullptr);
    Uint32 format = SDL_GetWindowPixelFormat(_window);
    if (SDL_Texture* target = SDL_GetRenderTarget(_renderer))
        SDL_QueryTexture(target, &format, nullptr, nullptr, nullptr);
    // The usual 32-bit layout is read as it is and put in order here: SDL's general conversion
    // takes a few times as long for a whole screen.
    const bool xrgb = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
    std::vector<uint8_t> words(xrgb ? size_t(width) * bandRows * 4 : 0);
    std::vector<uint8_t> rgb(size_t(width) * bandRows * 3);
    for (int top = 0; top < height; top += bandRows) {
        const SDL_Rect band{0, top, width, std::min(bandRows, height - top)};
        const bool read =
            xrgb ? SDL_RenderReadPixels(_renderer, &band, format, words.data(), width * 4) == 0
                 : SDL_RenderReadPixels(_renderer, &band, SDL_PIXELFORMAT_RGB24, rgb.data(), width * 3) == 0;
        if (!read) failSdl("cannot read the screen");
        if (xrgb) xrgbToRgb(words.data(), rgb.data(), size_t(width) * size_t(band.h));
        take(rgb.data(), band.h);
    }
}

} // namespace Engine
