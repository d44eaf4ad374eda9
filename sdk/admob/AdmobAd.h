#pragma once

#include "engine/Handle.h"
#include "sdk/admob/AdRequest.h"

#include <atomic>
#include <functional>
#include <string>

namespace Sdk::Admob {

// What every AdMob ad object of the stand-in shares: its unit id, loading and its events.
// Events are set by the app before it loads; they are called later, from the SDK's own code,
// on a thread of their own when the stand-in's behaviour says so, with the served ad's
// mediation adapter class name (or, for a failed load, the error message).
class AdmobAd : public Engine::Lifetime {
public:
    using Event = std::function<void(const std::string& text)>;

    Event OnAdLoaded;
    Event OnAdFailedToLoad;
    Event OnAdOpening;
    Event OnAdClosed;
    Event OnAdLeavingApplication;

    bool IsLoaded() const { return _loaded; }
    // The mediation adapter class name of the ad served last.
    std::string MediationAdapterClassName() const { return _adapter; }

protected:
    AdmobAd() = default;
    ~AdmobAd() { endLife(); }

    // Loads an ad for the unit after the stand-in's latency; then onFilled runs (the ad is
    // loaded by then) and OnAdLoaded is called, or OnAdFailedToLoad with the SDK's message.
    void load(const std::string& unitId, std::function<void()> onFilled = {});
    // Shows the ad if one is loaded: it is used up, and OnAdOpening follows.
    bool takeForShow();
    // Calls an event of this object from the SDK's code, next frame.
    void raise(const Event& event);
    // A report of the ad now on the screen, to the event as it is now: the ad shows on, and
    // reports, even once this object has been destroyed.
    std::function<void()> onScreen(const Event& event) const;
    // The network name on the test ad.
    static constexpr const char* Network = "AdMob";

private:
    std::atomic<bool> _loaded = false;
    std::string _adapter;
};

} // namespace Sdk::Admob
