/*
 * Finds a Java class by name in a fixed table and keeps its handler, which then answers the static
 * calls and field reads made through the object. A new class needs an entry in this table to be
 * reachable.
 */
#include "sdk/android/AndroidJavaClass.h"

#include "sdk/android/GamePlayer.h"
#include "sdk/android/NotificationBridge.h"

#include <map>

namespace Sdk::Android {

namespace {
// The Java classes the app ships with.
const std::map<std::string, AndroidJavaClass::Statics>& classes() {
    // Built on the first lookup and shared by later ones.
    static const std::map<std::string, AndroidJavaClass::Statics> known = {
        {GamePlayer::ClassName, &GamePlayer::Statics},
        {NotificationBridge::ClassName, &NotificationBridge::Statics},
    };
    return known;
}
} // namespace

AndroidJavaClass::AndroidJavaClass(const std::string& className) {
    const auto found = classes().find(className);
    if (found == classes().end()) throw AndroidJavaException("java.lang.ClassNotFoundException", className);
    _statics = found->second;
}

AndroidJavaException AndroidJavaClass::NoSuchMember(const std::string& className, const std::string& name) {
    return AndroidJavaException("java.lang.NoSuchMethodError", className + "." + name);
}

} // namespace Sdk::Android
