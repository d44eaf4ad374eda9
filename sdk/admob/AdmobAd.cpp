#include "sdk/admob/AdmobAd.h"

#include "engine/Log.h"
#include "sdk/admob/MobileAds.h"
#include "sdk/testads/StandIn.h"

namespace Sdk::Admob {

namespace {
// Calls event with text from the SDK's code once the frame loop comes to it (never inside this
// call), unless owner has ended by then.
void later(std::weak_ptr<Engine::LifeToken> owner, AdmobAd::Event event, std::string text) {
    StandIn& runtime = MobileAds::Runtime();
    runtime.Later().after(0, std::move(owner), [&runtime, event = std::move(event), text = std::move(text)] {
        runtime.Deliver([&] {
            if (event) event(text);
        });
    });
}
} // namespace

void AdmobAd::load(const std::string& unitId, std::function<void()> onFilled) {
    // As the real SDK's log does, so a run shows which units the game asked for.
    Engine::Log::info("AdMob: ad request for " + unitId);
    StandIn& runtime = MobileAds::Runtime();
    const bool fills = !unitId.empty() && runtime.NextLoadFills();
    const std::string message = unitId.empty() ? "Invalid ad unit id" : runtime.Behaviour().failureMessage;
    runtime.Later().after(runtime.Behaviour().loadSeconds, lifeToken(),
                          [this, &runtime, fills, message, onFilled = std::move(onFilled)] {
                              if (!fills) {
                                  _loaded = false;
                                  runtime.Deliver([this, &message] {
                                      if (OnAdFailedToLoad) OnAdFailedToLoad(message);
                                  });
                                  return;
                              }
                              _loaded = true;
                              _adapter = runtime.Behaviour().adapterName;
                              if (onFilled) onFilled();
                              runtime.Deliver([this] {
                                  if (OnAdLoaded) OnAdLoaded(_adapter);
                              });
                          });
}

bool AdmobAd::takeForShow() {
    if (!_loaded) return false;
    _loaded = false;
    raise(OnAdOpening);
    return true;
}

void AdmobAd::raise(const Event& event) {
    later(lifeToken(), event, _adapter);
}

std::function<void()> AdmobAd::onScreen(const Event& event) const {
    return [event, adapter = _adapter] {
        StandIn& runtime = MobileAds::Runtime();
        later(runtime.lifeToken(), event, adapter);
    };
}

} // namespace Sdk::Admob
