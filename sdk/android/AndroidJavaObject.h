#pragma once

#include <string>

namespace Sdk::Android {

// A reference to a Java object on the Android side, known here only by its class.
struct AndroidJavaObject {
    std::string className;

    bool operator==(const AndroidJavaObject&) const = default;
};

} // namespace Sdk::Android
