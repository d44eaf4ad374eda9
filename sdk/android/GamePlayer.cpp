/*
 * Answers the one static field that yields the current activity, and checks that activity when it
 * comes back as an argument.
 */
#include "sdk/android/GamePlayer.h"

namespace Sdk::Android {

JavaValue GamePlayer::Statics(AndroidJavaClass::Member member, const std::string& name,
                              const std::vector<JavaValue>&) {
    if (member != AndroidJavaClass::Member::Field || name != CurrentActivityField)
        throw AndroidJavaClass::NoSuchMember(ClassName, name);
    return AndroidJavaObject{ActivityClassName};
}

// A value that is no object fails earlier, in Unbox, with a ClassCastException.
void GamePlayer::RequireActivity(const JavaValue& value) {
    if (Unbox<AndroidJavaObject>(value).className != ActivityClassName)
        throw AndroidJavaException("java.lang.IllegalArgumentException", "not an activity");
}

} // namespace Sdk::Android
