#pragma once

#include "sdk/android/JavaValue.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Sdk::Android {

// The bridge to Java classes on the Android side: a class is looked up by its full name and its
// static members are reached by name with boxed arguments. On the desktop the classes the app
// ships with are stand-ins of our own. Every failure is an AndroidJavaException.
class AndroidJavaClass {
public:
    enum class Member { Method, Field };
    // Answers a static member of a class: the member's name, the arguments of a method.
    using Statics =
        std::function<JavaValue(Member, const std::string& name, const std::vector<JavaValue>& args)>;

    // Throws when no class has that name.
    explicit AndroidJavaClass(const std::string& className);

    template <typename R = std::monostate, typename... Args>
    R CallStatic(const std::string& method, const Args&... args) const {
        return Unbox<R>(_statics(Member::Method, method, {JavaValue(args)...}));
    }
    template <typename R> R GetStatic(const std::string& field) const {
        return Unbox<R>(_statics(Member::Field, field, {}));
    }

    // An exception for a member the class does not have.
    static AndroidJavaException NoSuchMember(const std::string& className, const std::string& name);

private:
    Statics _statics;
};

} // namespace Sdk::Android
