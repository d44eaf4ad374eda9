/*
 * Keeps the items it is given and makes a row for each visible one, so a row's index can differ
 * from its item's.
 */
#include "screens/shop/ShopItemList.h"

namespace Screens {

void ShopItemList::SetData(std::vector<Services::Data::ShopItem> data) {
    _data = std::move(data);
    fillData();
}

void ShopItemList::fillData() {
    removeAllItems();
    for (const Services::Data::ShopItem& item : _data) {
        if (!item.IsVisible) continue;
        UI::ShopItem* row = addItem();
        row->SetItemData(item);
    }
}

} // namespace Screens
