#include "screens/shop/Shop.h"

#include "analytics/TrackingManager.h"
#include "engine/App.h"
#include "engine/Preferences.h"
#include "engine/Routine.h"
#include "framework/DialogManager.h"
#include "framework/Dialogs.h"
#include "framework/XRandom.h"
#include "progress/PreferenceHelper.h"
#include "screens/info/Info.h"
#include "screens/shop/ShopItemList.h"
#include "screens/widgets/XButton.h"
#include "screens/widgets/XText.h"
#include "services/DataService.h"
#include "services/G.h"

namespace Screens {

using Progress::PreferenceHelper;
using Services::G;

void Shop::onCreate(std::shared_ptr<Framework::DialogData>) {
    std::vector<Services::Data::ShopItem> items;
    items = G::DataService().ShopItems();
    ShopItemList->SetData(std::move(items));
    for (int i = 0; i < ShopItemList->Count(); ++i) {
        UI::ShopItem* row = ShopItemList->GetItem(i);
        row->Init();
        _rowSubscriptions.push_back(
            row->OnSelected.add([this](UI::ShopItem* selected) { onShopItemSelected(selected); }));
    }
    if (Engine::App::get().backend().isNetworkReachable()) G::AdsService().CheckAndReloadAds();
    updateHintText();
}

void Shop::onOpen() {
    CloseBt->OnClicked.add([](XButton&) { Framework::DialogManager::GetInstance()->Close(); });
}

void Shop::onClose() {
    CloseBt->RemoveAllListeners();
    for (int i = 0; i < ShopItemList->Count(); ++i) {
        UI::ShopItem* row = ShopItemList->GetItem(i);
        if (!row) continue;
        if (static_cast<size_t>(i) < _rowSubscriptions.size())
            row->OnSelected.remove(_rowSubscriptions[static_cast<size_t>(i)]);
        row->Button->RemoveAllListeners();
    }
    _rowSubscriptions.clear();
    ShopItemList->RemoveAllItems();
    // A video still showing must not report to a shop that is gone.
    unsubscribeAds();
    Engine::Preferences::instance().flush();
}

void Shop::updateHintText() {
    HintText->SetValue(std::to_string(PreferenceHelper::HintCount()));
}

void Shop::onShopItemSelected(UI::ShopItem*) {
    auto& ads = G::AdsService();
    if (!ads.IsRewardedAdLoaded()) {
        ads.LoadRewardedAd();
        return;
    }
    _isReceivedReward = false;
    ads.AddRewardedAdReceivedRewardEvent({this, &Shop::onRewardAdReceivedRewards});
    ads.AddRewardedAdClosedEvent({this, &Shop::onRewardAdClosed});
    ads.ShowRewardedAd();
}

void Shop::onRewardAdReceivedRewards(const std::string&) {
    _isReceivedReward = true;
}

void Shop::onRewardAdClosed(const std::string&) {
    G::AdsService().LoadRewardedAd();
    unsubscribeAds();
    _isRewardAdClose = true;
}

void Shop::unsubscribeAds() {
    G::AdsService().RemoveRewardedAdReceivedRewardEvent({this, &Shop::onRewardAdReceivedRewards});
    G::AdsService().RemoveRewardedAdClosedEvent({this, &Shop::onRewardAdClosed});
}

void Shop::update() {
    if (!_isRewardAdClose.exchange(false)) return;
    if (!_isReceivedReward.exchange(false)) return;
    const int amount = Framework::XRandom::Range(1, 4);
    PreferenceHelper::AddHint(amount);
    Analytics::TrackingManager::TrackEarnHint(amount, "shop_reward_ads");
    StartRoutine([](Shop* self, int earned) -> Engine::Routine {
        co_await Engine::WaitSeconds{0.5f};
        self->updateHintText();
        auto data = std::make_shared<Info::InfoDialogData>();
        data->Type = Info::InfoPopupType::Earn_Hint;
        data->EarnValue = earned;
        Framework::DialogManager::GetInstance()->Show(C::Dialogs::Info, data);
    }(this, amount));
}

void Shop::onBackPressed() {
    Framework::DialogManager::GetInstance()->Close();
}

} // namespace Screens
