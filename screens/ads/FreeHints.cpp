/*
 * Takes a rewarded video from the tap to the gift of hints. Request subscribes two handlers and
 * shows the video; the handlers set atomic flags, and update reads them, unsubscribes and pays
 * through grant. The closing report drives it: a reward flag alone has no effect until the close
 * is seen.
 */
#include "screens/ads/FreeHints.h"

#include "analytics/TrackingManager.h"
#include "engine/Routine.h"
#include "framework/DialogManager.h"
#include "framework/Dialogs.h"
#include "framework/XRandom.h"
#include "progress/PreferenceHelper.h"
#include "screens/info/Info.h"
#include "sdk/android/Toast.h"
#include "services/G.h"

namespace Screens {

using Services::G;

void FreeHints::Request() {
    auto& ads = G::AdsService();
    if (!ads.IsRewardedAdLoaded()) {
        Sdk::Android::Toast::Show(NoVideoText, NoVideoSeconds);
        ads.LoadRewardedAd();
        return;
    }
    // Clears a reward left from an earlier video, so one closed early isn't paid for by it.
    _isReceivedReward = false;
    ads.AddRewardedAdReceivedRewardEvent({this, &FreeHints::onRewardAdReceivedRewards});
    ads.AddRewardedAdClosedEvent({this, &FreeHints::onRewardAdClosed});
    ads.ShowRewardedAd();
}

void FreeHints::onRewardAdReceivedRewards(const std::string&) {
    _isReceivedReward = true;
}

void FreeHints::onRewardAdClosed(const std::string&) {
    _isRewardAdClose = true;
}

// The object and method pairs must match those added in Request. It also runs on destruction, when
// nothing may be subscribed.
void FreeHints::unsubscribe() {
    auto& ads = G::AdsService();
    ads.RemoveRewardedAdReceivedRewardEvent({this, &FreeHints::onRewardAdReceivedRewards});
    ads.RemoveRewardedAdClosedEvent({this, &FreeHints::onRewardAdClosed});
}

void FreeHints::update() {
    // Reads and clears in one step, so a close is acted on once.
    if (!_isRewardAdClose.exchange(false)) return;
    G::AdsService().LoadRewardedAd();
    unsubscribe();
    if (_isReceivedReward.exchange(false)) grant();
}

void FreeHints::grant() {
    // The upper bound is exclusive: 1, 2 or 3.
    const int amount = Framework::XRandom::Range(1, 4);
    Progress::PreferenceHelper::AddHint(amount);
    Analytics::TrackingManager::TrackEarnHint(amount, _source);
    // The object and amount are parameters, not captures: parameters are copied into the
    // coroutine's frame, while captures would die with the temporary lambda at the first wait.
    StartRoutine([](FreeHints* self, int earned) -> Engine::Routine {
        co_await Engine::WaitSeconds{0.5f};
        if (self->BeforeInfo) self->BeforeInfo(earned);
        auto data = std::make_shared<Info::InfoDialogData>();
        data->Type = Info::InfoPopupType::Earn_Hint;
        data->EarnValue = earned;
        Framework::DialogManager::GetInstance()->Show(C::Dialogs::Info, data);
    }(this, amount));
}

} // namespace Screens
