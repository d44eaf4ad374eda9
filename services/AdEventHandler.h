#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <string>

namespace Services {

// A subscriber of an ad event. It is known by the object and handler it was made from, not by
// the callback value, so a subscriber made again later from the same object and handler
// removes the first one. The text is the served ad's mediation adapter name, or an error.
class AdEventHandler {
public:
    using Callback = std::function<void(const std::string&)>;

    // A free or static function is its own identity.
    AdEventHandler(void (*handler)(const std::string&)) : _callback(handler) { remember(handler); }

    // handler of target; target must outlive the subscription.
    template <typename T>
    AdEventHandler(T* target, void (T::*handler)(const std::string&))
        : _target(target),
          _callback([target, handler](const std::string& text) { (target->*handler)(text); }) {
        remember(handler);
    }

    void operator()(const std::string& text) const { _callback(text); }
    bool operator==(const AdEventHandler& other) const {
        return _target == other._target && _handler == other._handler;
    }

private:
    // Large enough for any pointer to a member function.
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;

    template <typename Pointer> void remember(Pointer handler) {
        static_assert(sizeof(Pointer) <= sizeof(Key));
        std::memcpy(_handler.data(), &handler, sizeof(Pointer));
    }

    const void* _target = nullptr;
    Key _handler{};
    Callback _callback;
};

} // namespace Services
