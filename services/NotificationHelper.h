#pragma once

#include "engine/Component.h"

namespace Services {

// Ties the reminders to the app's life: everything is cancelled whenever the app goes to the
// background or comes back, and scheduled again when it goes. Quitting the desktop program
// counts as going to the background, as closing an app on a phone always does. Made at start-up
// and kept across screens.
class NotificationHelper : public Engine::Component {
public:
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

protected:
    void awake() override;

private:
    bool _inBackground = false;
};

} // namespace Services
