// A service that fails to start is replaced by the fallback and leaves nothing that calls into
// it: an SDK report arriving afterwards reaches no one.

#include "AdsFixture.h"

#include "services/G.h"
#include "services/NullAdsService.h"

#include <stdexcept>

namespace {

using Services::AdsBackfillMode;
using Services::G;

Listener* heardByFailed = nullptr;

// Starts, asks for a rewarded video, lets a subscriber join, then fails.
class FailingAds : public Ads::AdsService {
public:
    Engine::Routine Initialize(AdsBackfillMode mode) override {
        co_await Ads::AdsService::Initialize(mode);
        AddRewardedAdLoadedEvent({heardByFailed, &Listener::heard});
        AddRewardedAdClosedEvent({heardByFailed, &Listener::heard});
        LoadRewardedAd();
        throw std::runtime_error("the ad network cannot start");
    }
};

TEST_F(AdsTest, AServiceThatFailedToStartIsReplacedAndHearsNothingAfterwards) {
    Engine::Node::create(Ads::ApplovinAdsService::ReceiverName)->addComponent<Ads::ApplovinAdsService>();
    heardByFailed = host;
    G::Reset();
    G::Factories factories;
    factories.AdsService = [] { return std::make_unique<FailingAds>(); };
    G::SetFactories(factories);
    host->StartRoutine(G::Init(*host));
    wait(1);
    EXPECT_NE(dynamic_cast<Services::NullAdsService*>(&G::AdsService()), nullptr) << "the fallback took over";

    // The video asked for before the failure loads now, and AppLovin closes a video: neither
    // reaches the failed service or its subscriber.
    wait(1.5f);
    applovin().onAppLovinEventReceived("HIDDENREWARDED");
    EXPECT_EQ(host->count(), 0u);
    G::Reset();
}

} // namespace
