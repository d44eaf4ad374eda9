#pragma once

#include "sdk/android/AndroidJavaException.h"
#include "sdk/android/AndroidJavaObject.h"

#include <string>
#include <variant>

namespace Sdk::Android {

// A value boxed for the bridge: nothing (void), a Java int, a string or an object.
using JavaValue = std::variant<std::monostate, int, std::string, AndroidJavaObject>;

// The boxed value as T; an AndroidJavaException when it is something else.
template <typename T> T Unbox(const JavaValue& value) {
    if (const T* unboxed = std::get_if<T>(&value)) return *unboxed;
    throw AndroidJavaException("java.lang.ClassCastException", "a bridge value is not of the expected type");
}

} // namespace Sdk::Android
