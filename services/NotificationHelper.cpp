#include "services/NotificationHelper.h"

#include "engine/Node.h"
#include "services/G.h"

namespace Services {

void NotificationHelper::awake() {
    node().keepAcrossScenes();
}

// Before start-up has reached the notifications G holds a stand-in that does nothing.
void NotificationHelper::onApplicationPause(bool paused) {
    _inBackground = paused;
    ILocalNotificationService& notifications = G::LocalNotificationService();
    notifications.CancelAllNotifications();
    if (paused) notifications.SetupAllNotifications();
}

void NotificationHelper::onApplicationQuit() {
    if (!_inBackground) onApplicationPause(true);
}

} // namespace Services
