/*
 * Hands the backend's requests to the outside world over to the page's JavaScript. Each method
 * passes its strings as C pointers to a small bridge function, which copies them into JavaScript
 * strings before calling ZorvantaPlatform, so they need to live only for the call. That object
 * must exist in the page before the first request.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include <emscripten.h>

// The page's platform module (web/platform.js) does the work: the browser's, or the Android
// app's when the page runs inside it.
// clang-format off
EM_JS(void, zorvantaOpenUrl, (const char* url), {
    ZorvantaPlatform.openUrl(UTF8ToString(url));
});
EM_JS(void, zorvantaCopy, (const char* text), {
    ZorvantaPlatform.copy(UTF8ToString(text));
});
// JavaScript's answer becomes a plain 1 or 0, which share() turns back into a bool.
EM_JS(int, zorvantaShare, (const char* subject, const char* text, const char* url), {
    return ZorvantaPlatform.share(UTF8ToString(subject), UTF8ToString(text), UTF8ToString(url)) ? 1 : 0;
});
EM_JS(void, zorvantaSetNotification, (int id, const char* title, const char* message, int day, int hour, int minute), {
    ZorvantaPlatform.setNotification(id, UTF8ToString(title), UTF8ToString(message), day, hour, minute);
});
EM_JS(void, zorvantaCancelNotification, (int id), {
    ZorvantaPlatform.cancelNotification(id);
});
EM_JS(void, zorvantaClearBadges, (), {
    ZorvantaPlatform.clearBadges();
});
// clang-format on

namespace Engine {

void SdlBackend::openUrl(const std::string& url) {
    zorvantaOpenUrl(url.c_str());
}

void SdlBackend::setClipboard(const std::string& text) {
    // The backend also keeps its own copy, whatever the browser does with the text.
    _clipboard = text;
    zorvantaCopy(text.c_str());
}

bool SdlBackend::share(const std::string& subject, const std::string& text, const std::string& url) {
    return zorvantaShare(subject.c_str(), text.c_str(), url.c_str()) != 0;
}

void SdlBackend::setNotification(int id, const std::string& title, const std::string& message, int dayOfWeek,
                                 int hour, int minute) {
    // Day, hour and minute go through unchanged; the platform module gives them their meaning.
    zorvantaSetNotification(id, title.c_str(), message.c_str(), dayOfWeek, hour, minute);
}

void SdlBackend::cancelNotification(int id) {
    zorvantaCancelNotification(id);
}

void SdlBackend::clearBadges() {
    zorvantaClearBadges();
}

} // namespace Engine
