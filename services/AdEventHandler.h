#pragma once

#include "engine/Handle.h"

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace Services {

// A subscriber of an ad event (see AdEvent for how ad callbacks live). It is known by the object
// and handler it was made from, not by the callback value, so a subscriber made again later from
// the same object and handler removes the first one. The text is the served ad's mediation
// adapter name, or an error.
class AdEventHandler {
public:
    using Callback = std::function<void(const std::string&)>;

    // A free or static function is its own identity and never dies.
    AdEventHandler(void (*handler)(const std::string&)) : _callback(handler) { remember(handler); }

    // handler of target, called only while target lives: the target's lifetime token is held,
    // and a call and the target's end exclude each other.
    template <typename T>
    requires std::derived_from<T, Engine::Lifetime> AdEventHandler(T* target,
                                                                   void (T::*handler)(const std::string&))
        : _target(target), _life(target->lifeToken()), _hasTarget(true),
          _callback([target, handler](const std::string& text) { (target->*handler)(text); }) {
        remember(handler);
    }

    // Runs the handler unless its target has ended.
    void operator()(const std::string& text) const {
        if (!_hasTarget) {
            _callback(text);
            return;
        }
        if (const auto life = _life.lock()) life->runWhileAlive([&] { _callback(text); });
    }
    // The target has ended: the subscriber can never run again.
    bool IsDead() const {
        if (!_hasTarget) return false;
        const auto life = _life.lock();
        return !life || !life->alive();
    }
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
    std::weak_ptr<Engine::LifeToken> _life;
    bool _hasTarget = false;
    Key _handler{};
    Callback _callback;
};

} // namespace Services
