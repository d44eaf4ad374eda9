#include "engine/Log.h"
#include "engine/backend/sdl/SdlBackend.h"

namespace Engine {

void SdlBackend::openUrl(const std::string& url) {
    // With no display there is no browser to show it in; the log tells what would have opened.
    if (_dummy || SDL_OpenURL(url.c_str()) != 0) Log::info("open link: " + url);
}

void SdlBackend::setClipboard(const std::string& text) {
    _clipboard = text;
    if (!_dummy && SDL_SetClipboardText(text.c_str()) != 0)
        Log::warning(std::string("cannot set the clipboard: ") + SDL_GetError());
}

// The desktop has no share sheet, and its reminders are only the stand-in's record.
bool SdlBackend::share(const std::string&, const std::string&, const std::string&) {
    return false;
}

void SdlBackend::setNotification(int, const std::string&, const std::string&, int, int, int) {}

void SdlBackend::cancelNotification(int) {}

void SdlBackend::clearBadges() {}

} // namespace Engine
