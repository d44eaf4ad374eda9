#pragma once

#include "services/AdEventHandler.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Services {

// The subscribers of one ad event.
//
// How ad callbacks live, for every subscriber of an ad event:
// - A subscriber names its target and handler (AdEventHandler); a target that has ended is
//   skipped, and no handler runs while its target is ending. No raw `this` goes into the list.
// - Ad SDKs may deliver on their own threads. The ads service raises its events at once, on the
//   thread the callback arrived on, so a handler may run on any thread: a screen's or dialog's
//   handler only sets a flag that its next per-frame step acts on, and anything that must run on
//   the frame thread (tracking, loads, the scene) is posted there (Engine::App::post).
// - Adding or removing swaps the whole list with a compare-and-swap, retried until it holds, so
//   two threads joining at once lose nothing; raising reads the list once.
class AdEvent {
public:
    AdEvent() = default;
    AdEvent(const AdEvent&) = delete;
    AdEvent& operator=(const AdEvent&) = delete;

    // The same subscriber added twice is called twice.
    void Add(AdEventHandler handler);
    // Removes the subscriber added last with that target and handler; nothing when there is none.
    void Remove(const AdEventHandler& handler);
    void Clear();
    // Calls every subscriber, in the order added, with text.
    void Raise(const std::string& text) const;
    // The live subscribers.
    size_t Count() const;
    std::vector<AdEventHandler> Handlers() const;

private:
    using List = std::vector<AdEventHandler>;
    using Shared = std::shared_ptr<const List>;
    template <typename Edit> void swap(Edit edit);
    Shared load() const;
    // Replaces the list with next if it is still expected; otherwise expected becomes the list.
    bool compareExchange(Shared& expected, Shared next);

    // Guards only the pointer: it is held to read or swap it, never while a handler runs.
    mutable std::mutex _pointer;
    Shared _list = std::make_shared<const List>();
};

} // namespace Services
