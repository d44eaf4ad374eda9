#pragma once

#include "framework/DialogController.h"
#include "screens/BackButton.h"

#include <vector>

namespace Screens {

class FreeHints;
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

private:
    void updateHintText();
    void onShopItemSelected(UI::ShopItem* row);

    FreeHints* _freeHints = nullptr;
    std::vector<int> _rowSubscriptions;
};

} // namespace Screens
