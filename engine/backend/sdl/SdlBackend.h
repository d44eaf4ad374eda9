#pragma once

#include "engine/Backend.h"
#include "engine/art/PixelImage.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlBackdrop.h"
#include "engine/backend/sdl/SdlCanvas.h"
#include "engine/backend/sdl/SdlOptions.h"
#include "engine/backend/sdl/SdlShapes.h"
#include "engine/backend/sdl/SdlText.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// The SDL2 platform: a window drawn at its full pixel size (high-density displays included),
// SDL2_ttf text, SDL sound, the system's link opener and clipboard (the page's, in the browser).
// render() draws a frame into the picture the window shows, only where it differs from the
// frame before; present() shows the picture where it changed.
class SdlBackend : public Backend {
public:
    // Throws std::runtime_error when SDL, the window, the renderer or a font cannot be had.
    explicit SdlBackend(const SdlOptions& options);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    Vec2 screenSize() const override;
    float dpi() const override { return _dpi; }
    void render(const DrawList& frame) override;
    AudioDevice& audio() override;
    // The world outside the game, from the platform's own file (desktop/ or web/SdlOutside.cpp):
    // the desktop's link opener and clipboard; the page's platform module in the browser.
    void openUrl(const std::string& url) override;
    void setClipboard(const std::string& text) override;
    bool share(const std::string& subject, const std::string& text, const std::string& url) override;
    void setNotification(int id, const std::string& title, const std::string& message, int dayOfWeek,
                         int hour, int minute) override;
    void cancelNotification(int id) override;
    void clearBadges() override;
    std::optional<TextExtent> measureText(const DrawCommand& text) override;

    void present();
    // The window lost what it showed: draw and show the next frame whole. The backend sees for
    // itself when the window is uncovered or resized or the renderer loses its targets.
    void invalidate();
    // The picture as drawn by the last render(), opaque.
    PixelImage readPixels() const;
    // The same a band of rows at a time, top to bottom, as R, G, B bytes: a screenshot then
    // needs no copy of the whole screen.
    void readRows(const std::function<void(const uint8_t* rgb, int rows)>& take) const;
    // The window rectangles the last present() sent to the window.
    const std::vector<SDL_Rect>& shownArea() const { return _canvas->shown(); }
    // What lies under the animation, where it is kept (the software renderer); else null.
    const SdlBackdrop* backdrop() const { return _backdrop.get(); }

    SDL_Window* window() const { return _window; }
    // Window points to drawable pixels (2 on a typical high-density display).
    Vec2 pixelsPerPoint() const;
    bool isDummy() const { return _dummy; }
    // The SDL render driver in use ("software", "opengl", ...).
    std::string rendererName() const;
    const std::string& clipboard() const { return _clipboard; }
    const SdlShapes& shapes() const { return *_shapes; }
    const SdlText& text() const { return *_text; }

private:
    // Where a command lands: its copy, and the window pixels it touches inside its clip.
    SdlCopy place(const DrawCommand& c);
    static SDL_Rect boxOf(const DrawCommand& c, const SdlCopy& copy);
    static SDL_Rect clipOf(const DrawCommand& c);
    void draw(const DrawCommand& c, const SdlCopy& copy);
    void drawRect(const DrawCommand& rect);
    std::vector<SdlLanding> land(const DrawList& frame);
    SDL_Rect drawRegion(const DrawList& frame, const std::vector<SdlLanding>& landings,
                        const SDL_Rect& region);
    void clearRegion(const DrawList& frame, const SDL_Rect& region);
    void drawCommands(const DrawList& frame, const std::vector<SdlLanding>& landings, const SDL_Rect& region,
                      size_t from, size_t to);
    void setIcon(const PixelImage& icon);
    // Texts laid before the fallback face came are laid again, and the picture drawn whole.
    void layTextsAgainOnceFallbackCame();
    static int SDLCALL watchPicture(void* self, SDL_Event* event);

    bool _dummy = false;
    float _dpi = 160;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SdlShapes> _shapes;
    std::unique_ptr<SdlText> _text;
    std::unique_ptr<SdlCanvas> _canvas;
    std::unique_ptr<SdlBackdrop> _backdrop; // only where blending is dear
    std::unique_ptr<SdlAudio> _audio;
    std::string _clipboard;
};

} // namespace Engine
