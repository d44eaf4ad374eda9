#pragma once

#include "services/BaseService.h"
#include "services/ILocalNotificationService.h"

namespace Services {

// Stands in for the notification service until it is created, or when it could not be:
// nothing is scheduled and nothing is cancelled.
class NullLocalNotificationService : public BaseService, public ILocalNotificationService {
public:
    using BaseService::Initialize;
    Engine::Routine Initialize(const std::vector<Data::LocalNotification>&) override {
        return BaseService::Initialize();
    }
    void ShowNotificationPopup() override {}
    void SetupAllNotifications() override {}
    void CancelAllNotifications() override {}
};

} // namespace Services
