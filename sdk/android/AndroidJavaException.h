#pragma once

#include <stdexcept>
#include <string>

namespace Sdk::Android {

// A Java exception thrown across the bridge; its text names the Java exception class first.
class AndroidJavaException : public std::runtime_error {
public:
    AndroidJavaException(const std::string& javaClass, const std::string& message)
        : std::runtime_error(javaClass + ": " + message) {}
};

} // namespace Sdk::Android
