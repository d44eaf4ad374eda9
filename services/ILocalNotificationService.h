#pragma once

#include "services/IService.h"
#include "services/data/LocalNotification.h"

#include <vector>

namespace Services {

// Reminder notifications shown while the app is in the background.
class ILocalNotificationService : public virtual IService {
public:
    using IService::Initialize;
    // Takes the time slots (a slot's position is its notification id).
    virtual Engine::Routine Initialize(const std::vector<Data::LocalNotification>& localNotificationData) = 0;
    virtual void ShowNotificationPopup() = 0;
    // Schedules one notification per slot.
    virtual void SetupAllNotifications() = 0;
    // Cancels every notification an earlier schedule left pending.
    virtual void CancelAllNotifications() = 0;
};

} // namespace Services
