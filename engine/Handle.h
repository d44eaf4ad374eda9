#pragma once

#include <memory>

namespace Engine {

// A non-owning reference that knows when its object is gone. Objects that can be destroyed
// under a callback (nodes, components) hand these out instead of raw pointers.
template <typename T> class Handle {
public:
    Handle() = default;
    Handle(T* object, std::weak_ptr<void> life) : _object(object), _life(std::move(life)) {}

    T* get() const { return _life.expired() ? nullptr : _object; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }

private:
    T* _object = nullptr;
    std::weak_ptr<void> _life;
};

// Base of objects that hand out handles: the token dies with the object.
class Lifetime {
public:
    Lifetime() : _token(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    std::weak_ptr<void> lifeToken() const { return _token; }

private:
    std::shared_ptr<char> _token;
};

template <typename T> Handle<T> handleOf(T* object) {
    return object ? Handle<T>(object, object->lifeToken()) : Handle<T>();
}

} // namespace Engine
