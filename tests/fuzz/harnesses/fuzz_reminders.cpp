// The reminders the notification bridge keeps: the schedule file read as the game and the report
// read it, and a schedule made from the input written through the bridge, which must read back
// reminder for reminder.
#include "FuzzSupport.h"

#include "engine/Json.h"
#include "sdk/android/AndroidJavaClass.h"
#include "sdk/android/AndroidJavaException.h"
#include "sdk/android/GamePlayer.h"
#include "sdk/android/NotificationBridge.h"

#include <stdexcept>

using Sdk::Android::NotificationBridge;

namespace {
// Reminders from the input: each takes a byte for its id, three for its time and the text up
// to the next newline (made valid UTF-8) for its message.
NotificationBridge::Notifications fromInput(const std::string& bytes) {
    NotificationBridge::Notifications made;
    for (size_t at = 0; at + 4 <= bytes.size();) {
        const auto byte = [&](size_t i) { return static_cast<uint8_t>(bytes[at + i]); };
        const int days[] = {-1, 1, 2, 3, 4, 5, 6, 7};
        NotificationBridge::Notification n{"Pelmora", "", days[byte(1) % 8], byte(2) % 24, byte(3) % 60};
        const size_t end = std::min(bytes.find('\n', at + 4), bytes.size());
        // Messages come from the data files as JSON text: valid UTF-8, as the writer keeps it.
        const Engine::Json::Value text = bytes.substr(at + 4, end - at - 4);
        n.message = Engine::Json::Parse(Engine::Json::Dump(text)).get<std::string>();
        made[byte(0)] = std::move(n);
        at = end + 1;
    }
    return made;
}

void schedule(const NotificationBridge::Notifications& notifications) {
    using namespace Sdk::Android;
    const auto activity = AndroidJavaClass(GamePlayer::ClassName)
                              .GetStatic<AndroidJavaObject>(GamePlayer::CurrentActivityField);
    const NotificationBridge::Batch batch;
    for (const auto& [id, n] : notifications)
        AndroidJavaClass(NotificationBridge::ClassName)
            .CallStatic<int>("SetNotification", activity, id, n.title, n.message, n.dayOfWeek, n.hour,
                             n.minute);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto chosen = FuzzSupport::Choose(data, size);
    if (!chosen) return 0;
    if (chosen->way % 2 == 0) {
        FuzzSupport::FileWith("notifications.json", chosen->rest);
        try {
            (void)NotificationBridge::Listed();
        } catch (const std::runtime_error&) {
        }
        (void)NotificationBridge::Scheduled();
        return 0;
    }
    FuzzSupport::FileWith("unused", "");
    const auto made = fromInput(chosen->rest);
    schedule(made);
    if (NotificationBridge::Listed() != made) std::abort();
    return 0;
}
