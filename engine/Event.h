#pragma once

#include <functional>
#include <vector>

namespace Engine {

// A multicast callback. add() returns an id that remove() takes; handlers added while the
// event is raised run from the next raise on, handlers removed then do not run.
template <typename... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    int add(Handler handler) {
        _handlers.push_back({++_nextId, std::move(handler)});
        return _nextId;
    }
    void remove(int id) {
        for (auto& h : _handlers)
            if (h.id == id) h.fn = nullptr;
        std::erase_if(_handlers, [](const Entry& e) { return !e.fn; });
    }
    void clear() { _handlers.clear(); }
    bool empty() const { return _handlers.empty(); }
    size_t size() const { return _handlers.size(); }

    void operator()(Args... args) const {
        const auto snapshot = _handlers;
        for (const auto& h : snapshot)
            if (stillThere(h.id)) h.fn(args...);
    }

private:
    struct Entry {
        int id;
        Handler fn;
    };
    bool stillThere(int id) const {
        for (const auto& h : _handlers)
            if (h.id == id) return true;
        return false;
    }
    std::vector<Entry> _handlers;
    int _nextId = 0;
};

} // namespace Engine
