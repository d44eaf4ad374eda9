/*
 * Answers static Java calls for notifications and keeps the scheduled ones in a JSON file, keyed
 * by id. Statics picks the method by name; setting and cancelling check their arguments, read the
 * whole list, change it and save it before they tell the app's backend, if an app exists. A failed
 * read or save throws first, so the backend is not told of a change the file lacks. Scheduled and
 * Listed read the same file, but on a damaged one Scheduled carries on with an empty list while
 * Listed throws.
 */
#include "sdk/android/NotificationBridge.h"

#include "engine/App.h"
#include "engine/AtomicFile.h"
#include "engine/DataFolder.h"
#include "engine/Json.h"
#include "sdk/StandInFile.h"
#include "sdk/android/GamePlayer.h"

#include <cstdint>
#include <optional>
#include <stdexcept>

namespace Sdk::Android {

namespace {
AndroidJavaException illegalArgument(const std::string& message) {
    return AndroidJavaException("java.lang.IllegalArgumentException", message);
}

// The count includes the activity, which comes first in each call. It is checked before args[0] is
// touched, so an empty list throws instead of being read out of bounds.
void requireArguments(const std::vector<JavaValue>& args, size_t count, const std::string& method) {
    if (args.size() != count)
        throw AndroidJavaException("java.lang.NoSuchMethodError",
                                   method + " takes " + std::to_string(count) + " arguments");
    GamePlayer::RequireActivity(args[0]);
}

// Both ends are allowed. A value that is not an int already throws ClassCastException in Unbox.
int inRange(const JavaValue& value, int min, int max, const char* what) {
    const int number = Unbox<int>(value);
    if (number < min || number > max) throw illegalArgument(std::string(what) + " " + std::to_string(number));
    return number;
}

// Nothing unless the member is an integer from min to max.
std::optional<int> intIn(const Engine::Json::Value& entry, const char* key, long long min, long long max) {
    const auto found = entry.find(key);
    if (found == entry.end() || !found->is_number_integer()) return std::nullopt;
    // Compared as long long before narrowing, so 2147483648 is refused instead of turning into a
    // negative int.
    const auto number = found->get<long long>();
    if (number < min || number > max) return std::nullopt;
    return static_cast<int>(number);
}

std::optional<std::string> textIn(const Engine::Json::Value& entry, const char* key) {
    const auto found = entry.find(key);
    if (found == entry.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

// Accepts the same ranges as setNotification, so what save writes can be read back. Change the
// limits in both places together.
std::optional<std::pair<int, NotificationBridge::Notification>> readEntry(const Engine::Json::Value& entry) {
    if (!entry.is_object()) return std::nullopt;
    const auto id = intIn(entry, "id", 0, INT32_MAX - 1);
    const auto title = textIn(entry, "title");
    const auto message = textIn(entry, "message");
    const auto day = intIn(entry, "day_of_week", -1, 7);
    const auto hour = intIn(entry, "hour", 0, 23);
    const auto minute = intIn(entry, "minute", 0, 59);
    // The range -1 to 7 lets 0 through, so it is refused here, after the test that day holds a
    // value. That leaves -1 and 1 to 7.
    if (!id || !title || !message || !day || *day == 0 || !hour || !minute) return std::nullopt;
    return std::pair{*id, NotificationBridge::Notification{*title, *message, *day, *hour, *minute}};
}

std::optional<NotificationBridge::Notifications> readList(const Engine::Json::Value& document) {
    // A document that is not an object is treated like one without the list: both give nothing,
    // and the file counts as damaged.
    const auto list = document.is_object() ? document.find("notifications") : document.end();
    if (list == document.end() || !list->is_array()) return std::nullopt;
    NotificationBridge::Notifications notifications;
    for (const auto& element : *list) {
        auto entry = readEntry(element);
        // One bad entry rejects the whole list, so a partly read list is not mistaken for the full
        // one. An empty array is valid and gives no notifications.
        if (!entry) return std::nullopt;
        // If an id appears twice, the later entry wins.
        notifications[entry->first] = std::move(entry->second);
    }
    return notifications;
}

} // namespace

JavaValue NotificationBridge::Statics(AndroidJavaClass::Member member, const std::string& name,
                                      const std::vector<JavaValue>& args) {
    if (member == AndroidJavaClass::Member::Method) {
        if (name == "SetNotification") return setNotification(args);
        if (name == "CancelPendingNotification") {
            cancelPendingNotification(args);
            return {};
        }
        if (name == "ClearAllBadges") {
            requireArguments(args, 1, name);
            if (Engine::App::exists()) Engine::App::get().backend().clearBadges();
            return {};
        }
    }
    // Reached for each field and for method names not handled above.
    throw AndroidJavaClass::NoSuchMember(ClassName, name);
}

std::filesystem::path NotificationBridge::File() {
    return Engine::DataFolder::path() / "notifications.json";
}

NotificationBridge::Notifications NotificationBridge::Scheduled() {
    const auto loaded = StandInFile::Load<Notifications>(File(), "notification bridge", readList);
    // Must not pass for an empty list: the caller would then save over a file that still holds
    // notifications. A missing or damaged file does read as empty.
    if (loaded.status == StandInFile::Status::Unreadable)
        throw AndroidJavaException("java.io.IOException", "cannot read " + File().string());
    return loaded.record.value_or(Notifications{});
}

NotificationBridge::Notifications NotificationBridge::Listed() {
    auto inspected = StandInFile::Inspect<Notifications>(File(), readList);
    if (inspected.status == StandInFile::Status::Unreadable ||
        inspected.status == StandInFile::Status::Damaged)
        throw std::runtime_error(inspected.reason);
    return std::move(inspected.record).value_or(Notifications{});
}

int NotificationBridge::setNotification(const std::vector<JavaValue>& args) {
    requireArguments(args, 7, "SetNotification");
    // The top id is one below INT32_MAX because the method returns id + 1, which must still fit an
    // int.
    const int id = inRange(args[1], 0, INT32_MAX - 1, "id");
    Notification notification{Unbox<std::string>(args[2]), Unbox<std::string>(args[3]),
                              inRange(args[4], -1, 7, "day of week"), inRange(args[5], 0, 23, "hour"),
                              inRange(args[6], 0, 59, "minute")};
    if (notification.dayOfWeek == 0) throw illegalArgument("day of week 0");
    auto notifications = Scheduled();
    // Setting an id that is already scheduled replaces its notification.
    notifications[id] = notification;
    save(notifications);
    if (Engine::App::exists())
        Engine::App::get().backend().setNotification(id, notification.title, notification.message,
                                                     notification.dayOfWeek, notification.hour,
                                                     notification.minute);
    // Shifts the ids up by one, so id 0 returns 1 and 0 is not a result.
    return id + 1;
}

void NotificationBridge::cancelPendingNotification(const std::vector<JavaValue>& args) {
    requireArguments(args, 2, "CancelPendingNotification");
    const int id = Unbox<int>(args[1]);
    auto notifications = Scheduled();
    // An unknown id erases nothing and leaves the file unwritten, which is why the id needs no
    // range check. The backend is told to cancel either way.
    if (notifications.erase(id)) save(notifications);
    if (Engine::App::exists()) Engine::App::get().backend().cancelNotification(id);
}

void NotificationBridge::save(const Notifications& notifications) {
    Engine::Json::Value list = Engine::Json::Value::array();
    // The keys must match those readEntry looks for; a renamed one would make the next read treat
    // the file as damaged.
    for (const auto& [id, n] : notifications)
        list.push_back({{"id", id},
                        {"title", n.title},
                        {"message", n.message},
                        {"day_of_week", n.dayOfWeek},
                        {"hour", n.hour},
                        {"minute", n.minute}});
    try {
        Engine::AtomicFile::write(File(),
                                  Engine::Json::Dump(Engine::Json::Value{{"notifications", list}}, 2));
    } catch (const std::exception& e) {
        // Turns a failed write into the bridge's own exception type, so callers meet a Java
        // IOException as they do when Scheduled cannot read.
        throw AndroidJavaException("java.io.IOException", e.what());
    }
}

} // namespace Sdk::Android
