#pragma once

#include "engine/AudioDevice.h"
#include "engine/DrawList.h"
#include "engine/TextExtent.h"
#include "engine/Vec2.h"

#include <optional>
#include <string>

namespace Engine {

// The platform under the engine: a window (or none), sound and a few phone services. The
// desktop backend is SDL2; the headless one records what it is asked to do.
class Backend {
public:
    virtual ~Backend() = default;
    // Drawable size in pixels.
    virtual Vec2 screenSize() const = 0;
    virtual float dpi() const = 0;
    virtual void render(const DrawList& frame) = 0;
    virtual AudioDevice& audio() = 0;
    virtual void openUrl(const std::string& url) = 0;
    virtual void setClipboard(const std::string& text) = 0;
    // Hands a text and a link to the platform's share sheet; false when it has none, and the
    // caller copies them instead.
    virtual bool share(const std::string& /*subject*/, const std::string& /*text*/,
                       const std::string& /*url*/) {
        return false;
    }
    // Reminders handed on to the platform's own notifications, where it has them (beside the
    // stand-in's record in the data folder).
    virtual void setNotification(int /*id*/, const std::string& /*title*/, const std::string& /*message*/,
                                 int /*dayOfWeek*/, int /*hour*/, int /*minute*/) {}
    virtual void cancelNotification(int /*id*/) {}
    virtual void clearBadges() {}
    virtual bool isNetworkReachable() const { return true; }
    // Where a text command would be drawn; none when the backend does not lay text out.
    virtual std::optional<TextExtent> measureText(const DrawCommand&) { return std::nullopt; }
};

} // namespace Engine
