#pragma once

#include "sdk/android/AndroidJavaClass.h"

#include <filesystem>
#include <map>
#include <string>

namespace Sdk::Android {

// Stand-in for the app's native notification bridge. It keeps what is scheduled in
// "notifications.json" in the data folder, so a person (or a test) can see what a player would
// be reminded of, and hands each call on to the platform (Engine::Backend), which has
// notifications of its own only where the game runs inside a phone app. Its static methods:
//   "SetNotification"(activity, id, title, message, day of week, hour, minute) -> id + 1; a
//       notification of the same id is replaced. The day of week is 1 (Sunday) to 7, or -1 for
//       every day.
//   "CancelPendingNotification"(activity, id) -> nothing; an id not scheduled is no error.
//   "ClearAllBadges"(activity) -> nothing (nothing is ever shown, so there is no badge).
// A file that exists but cannot be read is never written over: the call fails instead.
class NotificationBridge {
public:
    static constexpr const char* ClassName = "com.zorvanta.notification.NotificationBridge";

    struct Notification {
        std::string title;
        std::string message;
        int dayOfWeek = -1;
        int hour = 0;
        int minute = 0;
    };
    using Notifications = std::map<int, Notification>;

    static JavaValue Statics(AndroidJavaClass::Member member, const std::string& name,
                             const std::vector<JavaValue>& args);

    static std::filesystem::path File();
    // What is scheduled, by id. A damaged file is logged, kept aside and reads as nothing.
    static Notifications Scheduled();
    // The same for a report, which changes nothing: throws when the file cannot be read or is
    // damaged.
    static Notifications Listed();

private:
    static int setNotification(const std::vector<JavaValue>& args);
    static void cancelPendingNotification(const std::vector<JavaValue>& args);
    static void save(const Notifications& notifications);
};

} // namespace Sdk::Android
