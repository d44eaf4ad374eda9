/*
 * Fills the shop list from the data service and turns a tap on a row into a request for free
 * hints. Rows are built and subscribed to in onCreate, and onClose undoes both, then flushes the
 * preferences. The hint count is read from the preferences whenever it is shown, so no copy is
 * kept here.
 */
#include "screens/shop/Shop.h"

#include "engine/App.h"
#include "engine/Node.h"
#include "engine/Preferences.h"
#include "framework/DialogManager.h"
#include "progress/PreferenceHelper.h"
#include "screens/ads/FreeHints.h"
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
        // Pushed in row order, so the subscription at index i belongs to row i; onClose relies on
        // this.
        _rowSubscriptions.push_back(
            row->OnSelected.add([this](UI::ShopItem* selected) { onShopItemSelected(selected); }));
    }
    if (Engine::App::get().backend().isNetworkReachable()) G::AdsService().CheckAndReloadAds();
    updateHintText();
    _freeHints = node().addComponent<FreeHints>("shop_reward_ads");
    // Rewrites the count from the stored value; the number passed in is not used.
    _freeHints->BeforeInfo = Engine::whileAlive(*this, [](Shop& self, int) { self.updateHintText(); });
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
    // The rows go last, since the loop above still needs them to unsubscribe.
    ShopItemList->RemoveAllItems();
    Engine::Preferences::instance().flush();
}

void Shop::updateHintText() {
    HintText->SetValue(std::to_string(PreferenceHelper::HintCount()));
}

// Whichever row was tapped, the request is the same.
void Shop::onShopItemSelected(UI::ShopItem*) {
    _freeHints->Request();
}

void Shop::onBackPressed() {
    Framework::DialogManager::GetInstance()->Close();
}

} // namespace Screens
