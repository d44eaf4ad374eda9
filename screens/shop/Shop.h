#pragma once

#include "framework/DialogController.h"
#include "screens/BackButton.h"

#include <atomic>
#include <string>
#include <vector>

namespace Screens {

class ShopItemList;
class XButton;
class XText;
namespace UI {
class ShopItem;
}

// Where the player gets more hints: a free item plays a rewarded video, and a video watched to
// its reward gives 1 to 3 hints.
class Shop : public Framework::DialogController, public BackHandler {
public:
    // Layout.
    XButton* CloseBt = nullptr;
    Screens::ShopItemList* ShopItemList = nullptr;
    XText* HintText = nullptr;

    void onBackPressed() override;

protected:
    void onCreate(std::shared_ptr<Framework::DialogData> data) override;
    void onOpen() override;
    void onClose() override;
    void update() override;

private:
    void updateHintText();
    void onShopItemSelected(UI::ShopItem* row);
    void onRewardAdReceivedRewards(const std::string& text);
    void onRewardAdClosed(const std::string& text);
    void unsubscribeAds();

    // Set by the ads service, possibly on its own thread; acted on in the next frame.
    std::atomic<bool> _isReceivedReward = false;
    std::atomic<bool> _isRewardAdClose = false;
    std::vector<int> _rowSubscriptions;
};

} // namespace Screens
