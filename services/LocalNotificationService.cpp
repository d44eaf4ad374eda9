#include "services/LocalNotificationService.h"

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "framework/C.h"
#include "framework/Settings.h"
#include "framework/XRandom.h"
#include "sdk/android/AndroidJavaClass.h"
#include "sdk/android/GamePlayer.h"
#include "sdk/android/NotificationBridge.h"

#include <algorithm>

namespace Services {

namespace {
// Far more ids than any notification data has slots; a stored count above it (and above the
// slots there are) is damage, and would make the cancel loop run as long as its value.
constexpr int kMostNotificationIds = 100;

void logFailure(const char* method, const std::exception& e) {
    Engine::Log::error(std::string("notification: ") + method + " error: " + e.what());
}
} // namespace

LocalNotificationService::LocalNotificationService()
    : LocalNotificationService(Framework::Settings::GetString("NotificationBridgeClass")) {}

LocalNotificationService::LocalNotificationService(std::string javaClassName)
    : _javaClassName(std::move(javaClassName)) {}

Engine::Routine LocalNotificationService::Initialize() {
    return Initialize({});
}

// The slots are copied into the routine: it runs after the caller's list may be gone.
Engine::Routine
LocalNotificationService::Initialize(const std::vector<Data::LocalNotification>& localNotificationData) {
    return initialize(localNotificationData);
}

Engine::Routine
LocalNotificationService::initialize(std::vector<Data::LocalNotification> localNotificationData) {
    _localNotificationData = std::move(localNotificationData);
    for (size_t id = 0; id < _localNotificationData.size(); ++id)
        if (_localNotificationData[id].Contents.empty())
            Engine::Log::warning("notification: slot " + std::to_string(id) +
                                 " has no messages; it is never scheduled");
    _totalNotification = storedTotal();
    using Sdk::Android::GamePlayer;
    _activityContext = Sdk::Android::AndroidJavaClass(GamePlayer::ClassName)
                           .GetStatic<Sdk::Android::AndroidJavaObject>(GamePlayer::CurrentActivityField);
    _isInited = true;
    // A new process meets the reminders an earlier one left for the background (or at its quit).
    // In the foreground none may stay pending until the first pause.
    if (!Engine::App::exists() || !Engine::App::get().isPaused()) cancelPending();
    co_await Engine::WaitEndOfFrame{};
}

void LocalNotificationService::SetupAllNotifications() {
    if (!_isInited) return;
    clearAllBadges();
    // The highest id + 1 the bridge confirmed: a slot that failed, even the last one, does not
    // hide the ones scheduled before it from the next cancel.
    int scheduled = 0;
    {
        const Sdk::Android::NotificationBridge::Batch batch;
        for (size_t id = 0; id < _localNotificationData.size(); ++id) {
            const auto& slot = _localNotificationData[id];
            if (slot.Contents.empty()) continue;
            const auto& message = slot.Contents[Framework::XRandom::Range(0, int(slot.Contents.size()))];
            scheduled = std::max(scheduled, setNotification(int(id), message, slot));
        }
    }
    // Flushed at once: the app may be killed in the background, and the next run must still know
    // what to cancel.
    auto& store = Engine::Preferences::instance();
    store.setInt(Framework::C::TotalNotificationKey, scheduled);
    store.flush();
}

void LocalNotificationService::CancelAllNotifications() {
    if (!_isInited) return;
    _totalNotification = storedTotal();
    cancelPending();
}

void LocalNotificationService::cancelPending() const {
    const Sdk::Android::NotificationBridge::Batch batch;
    for (int id = 0; id < _totalNotification; ++id)
        cancelPendingNotification(id);
}

// Ids an earlier run scheduled stay cancellable even when today's data has fewer slots.
int LocalNotificationService::storedTotal() const {
    const char* key = Framework::C::TotalNotificationKey;
    const int stored = Engine::Preferences::instance().getInt(key, 0);
    const int most = std::max(kMostNotificationIds, int(_localNotificationData.size()));
    const int held = std::clamp(stored, 0, most);
    if (held != stored)
        Engine::Log::error(std::string("stored preference \"") + key + "\" holds " + std::to_string(stored) +
                           ", outside its range; read as " + std::to_string(held));
    return held;
}

int LocalNotificationService::setNotification(int id, const std::string& message,
                                              const Data::LocalNotification& slot) const {
    try {
        return Sdk::Android::AndroidJavaClass(_javaClassName)
            .CallStatic<int>("SetNotification", _activityContext, id, Framework::C::LocalNotificationTitle,
                             message, slot.DayOfWeek, slot.Hour, slot.Minute);
    } catch (const std::exception& e) {
        logFailure("SetNotification", e);
        return 0;
    }
}

void LocalNotificationService::cancelPendingNotification(int id) const {
    try {
        Sdk::Android::AndroidJavaClass(_javaClassName)
            .CallStatic("CancelPendingNotification", _activityContext, id);
    } catch (const std::exception& e) {
        logFailure("CancelPendingNotification", e);
    }
}

// A failure here is logged as a failed cancel, as it always has been.
void LocalNotificationService::clearAllBadges() const {
    try {
        Sdk::Android::AndroidJavaClass(_javaClassName).CallStatic("ClearAllBadges", _activityContext);
    } catch (const std::exception& e) {
        logFailure("CancelPendingNotification", e);
    }
}

} // namespace Services
