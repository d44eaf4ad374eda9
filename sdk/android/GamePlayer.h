#pragma once

#include "sdk/android/AndroidJavaClass.h"

namespace Sdk::Android {

// The engine's Android player class: it knows the app's current activity, which every call into
// the app's own Java classes takes first.
class GamePlayer {
public:
    static constexpr const char* ClassName = "com.zorvanta.engine.GamePlayer";
    static constexpr const char* CurrentActivityField = "currentActivity";
    static constexpr const char* ActivityClassName = "com.zorvanta.engine.GameActivity";

    static JavaValue Statics(AndroidJavaClass::Member member, const std::string& name,
                             const std::vector<JavaValue>& args);
    // Throws unless value is the current activity.
    static void RequireActivity(const JavaValue& value);
};

} // namespace Sdk::Android
