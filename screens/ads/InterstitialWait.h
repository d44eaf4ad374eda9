#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

#include <atomic>
#include <functional>
#include <string>

namespace Screens {

// An interstitial behind a loading veil, the way each screen and dialog shows one: after the
// wait the interstitial is shown if one is (still) loaded, and the wait ends in the frame after
// it has closed. It ends at once when none is loaded, and GiveUpSeconds after the ad could last
// report closing (it failed to show, expired, or its report was lost), so no veil stays up for
// good: the count starts once no ad covers the screen and the app is in the foreground. The closing report
// may come on an ad SDK's thread: it only sets a flag read each frame.
class InterstitialWait : public Engine::Component {
public:
    static constexpr float GiveUpSeconds = 10;

    // The owner's wait, made on its node on first use.
    static InterstitialWait& Of(Engine::Component& owner);

    // Starts the wait; onEnd (frame thread) takes the owner's veil down and goes on.
    void Start(float waitSeconds, std::function<void()> onEnd);
    bool IsWaiting() const { return _waiting; }

protected:
    void onDestroy() override { unsubscribe(); }

private:
    Engine::Routine run(float waitSeconds, std::function<void()> onEnd);
    static bool adMayStillReport();
    void onInterstitialAdsClose(const std::string& text);
    void unsubscribe();

    std::atomic<bool> _isInterstitialAdsClose = false;
    bool _waiting = false;
};

} // namespace Screens
