#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

namespace Engine {

// Whether an object still lives, shared with everything that may call into it. The object ends
// its life before it is torn down; a call made through runWhileAlive and the end exclude each
// other, so a callback arriving on another thread either runs while the object is whole or is
// skipped.
class LifeToken {
public:
    bool alive() const { return _alive.load(std::memory_order_acquire); }

    // Runs fn unless the object has ended; an end waits for a run under way. Recursive, so a
    // callback may reach the same object again.
    template <typename Fn> bool runWhileAlive(Fn&& fn) {
        std::lock_guard lock(_mutex);
        if (!alive()) return false;
        std::forward<Fn>(fn)();
        return true;
    }

    void end() {
        std::lock_guard lock(_mutex);
        _alive.store(false, std::memory_order_release);
    }

private:
    std::recursive_mutex _mutex;
    std::atomic<bool> _alive{true};
};

// A non-owning reference that knows when its object is gone. Objects that can be destroyed
// under a callback (nodes, components) hand these out instead of raw pointers.
template <typename T> class Handle {
public:
    Handle() = default;
    Handle(T* object, std::weak_ptr<LifeToken> life) : _object(object), _life(std::move(life)) {}

    T* get() const {
        const auto life = _life.lock();
        return life && life->alive() ? _object : nullptr;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }

private:
    T* _object = nullptr;
    std::weak_ptr<LifeToken> _life;
};

// Base of objects that hand out handles: the token dies with the object. A class whose members
// may be reached from another thread through its token calls endLife() first thing in its
// destructor (nodes do it for their components), so no such call overlaps the teardown.
class Lifetime {
public:
    Lifetime() : _token(std::make_shared<LifeToken>()) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    std::weak_ptr<LifeToken> lifeToken() const { return _token; }

protected:
    ~Lifetime() { endLife(); }
    void endLife() { _token->end(); }

private:
    std::shared_ptr<LifeToken> _token;
};

template <typename T> Handle<T> handleOf(T* object) {
    return object ? Handle<T>(object, object->lifeToken()) : Handle<T>();
}

// fn(object, args...) as a callback that does nothing once object is gone: for a subscription
// to another object's event, which may outlast the subscriber. Frame thread only.
template <typename T, typename Fn> auto whileAlive(T& object, Fn fn) {
    return [target = handleOf(&object), fn = std::move(fn)](auto&&... args) {
        if (T* live = target.get()) fn(*live, std::forward<decltype(args)>(args)...);
    };
}

} // namespace Engine
