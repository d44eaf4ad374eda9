/*
 * Keeps the subscribers in an immutable list behind a shared pointer. Add and Remove copy the
 * current list, edit the copy and publish it through compareExchange, starting over when another
 * thread got there first. Raise walks the list it loaded, so edits made meanwhile count from the
 * next Raise.
 */
#include "services/AdEvent.h"

#include <algorithm>

namespace Services {

AdEvent::Shared AdEvent::load() const {
    std::lock_guard lock(_pointer);
    return _list;
}

bool AdEvent::compareExchange(Shared& expected, Shared next) {
    std::lock_guard lock(_pointer);
    // The caller's expected pointer keeps its list alive, so a newer list cannot reuse that
    // address and pass as equal.
    if (_list != expected) {
        expected = _list;
        return false;
    }
    _list = std::move(next);
    return true;
}

template <typename Edit> void AdEvent::swap(Edit edit) {
    auto current = load();
    for (;;) {
        // Subscribers whose targets have ended are dropped on the way.
        auto next = std::make_shared<List>();
        next->reserve(current->size() + 1);
        for (const auto& handler : *current)
            if (!handler.IsDead()) next->push_back(handler);
        edit(*next);
        if (compareExchange(current, std::move(next))) return;
    }
}

void AdEvent::Add(AdEventHandler handler) {
    // Copied, not moved, because a retry runs this edit again on a fresh list.
    swap([&](List& list) { list.push_back(handler); });
}

void AdEvent::Remove(const AdEventHandler& handler) {
    swap([&](List& list) {
        const auto last = std::find(list.rbegin(), list.rend(), handler);
        // Turns the reverse iterator into a forward one to the same element: removing A from A, B,
        // A erases index 2.
        if (last != list.rend()) list.erase(std::next(last).base());
    });
}

void AdEvent::Clear() {
    std::lock_guard lock(_pointer);
    _list = std::make_shared<const List>();
}

void AdEvent::Raise(const std::string& text) const {
    const auto list = load();
    for (const auto& handler : *list)
        handler(text);
}

size_t AdEvent::Count() const {
    return Handlers().size();
}

std::vector<AdEventHandler> AdEvent::Handlers() const {
    std::vector<AdEventHandler> live;
    for (const auto& handler : *load())
        if (!handler.IsDead()) live.push_back(handler);
    return live;
}

} // namespace Services
