#pragma once

#include "sdk/android/AndroidJavaObject.h"
#include "services/BaseService.h"
#include "services/ILocalNotificationService.h"

#include <string>
#include <vector>

namespace Services {

// Reminders while the app is in the background: one notification per time slot of the data
// file, its message drawn at random from the slot's, scheduled through the app's native
// notification bridge. The number of ids scheduled is kept under "total_notification", so a
// later run cancels what an earlier one left pending. Every bridge failure is logged and the
// game goes on.
class LocalNotificationService : public BaseService, public ILocalNotificationService {
public:
    // The bridge class named by the setting "NotificationBridgeClass".
    LocalNotificationService();
    explicit LocalNotificationService(std::string javaClassName);

    // As the other Initialize, with no time slots.
    Engine::Routine Initialize() override;
    // Throws when the current activity cannot be had.
    Engine::Routine Initialize(const std::vector<Data::LocalNotification>& localNotificationData) override;
    void ShowNotificationPopup() override {}
    // A slot without messages is skipped.
    void SetupAllNotifications() override;
    void CancelAllNotifications() override;

private:
    Engine::Routine initialize(std::vector<Data::LocalNotification> localNotificationData);
    // "total_notification" as stored, held to what can be a count of scheduled ids.
    int storedTotal() const;
    // The value the bridge returns (id + 1), or 0 when the call failed.
    int setNotification(int id, const std::string& message, const Data::LocalNotification& slot) const;
    // Ids 0 to _totalNotification - 1.
    void cancelPending() const;
    void cancelPendingNotification(int id) const;
    void clearAllBadges() const;

    std::vector<Data::LocalNotification> _localNotificationData;
    int _totalNotification = 0;
    bool _isInited = false;
    std::string _javaClassName;
    Sdk::Android::AndroidJavaObject _activityContext;
};

} // namespace Services
