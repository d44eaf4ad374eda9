#include "services/AdEvent.h"

#include <algorithm>

namespace Services {

template <typename Edit> void AdEvent::swap(Edit edit) {
    auto current = _list.load();
    for (;;) {
        // Subscribers whose targets have ended are dropped on the way.
        auto next = std::make_shared<List>();
        next->reserve(current->size() + 1);
        for (const auto& handler : *current)
            if (!handler.IsDead()) next->push_back(handler);
        edit(*next);
        if (_list.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return;
    }
}

void AdEvent::Add(AdEventHandler handler) {
    swap([&](List& list) { list.push_back(handler); });
}

void AdEvent::Remove(const AdEventHandler& handler) {
    swap([&](List& list) {
        const auto last = std::find(list.rbegin(), list.rend(), handler);
        if (last != list.rend()) list.erase(std::next(last).base());
    });
}

void AdEvent::Clear() {
    _list.store(std::make_shared<const List>());
}

void AdEvent::Raise(const std::string& text) const {
    const auto list = _list.load();
    for (const auto& handler : *list)
        handler(text);
}

size_t AdEvent::Count() const {
    const auto list = _list.load();
    return static_cast<size_t>(
        std::count_if(list->begin(), list->end(), [](const AdEventHandler& h) { return !h.IsDead(); }));
}

} // namespace Services
