#pragma once

#include "framework/XList.h"
#include "screens/shop/ShopItem.h"

#include <vector>

namespace Screens {

// The shop's rows, one per visible item.
class ShopItemList : public Framework::XList<UI::ShopItem> {
public:
    const std::vector<Services::Data::ShopItem>& Data() const { return _data; }
    // Rebuilds the rows.
    void SetData(std::vector<Services::Data::ShopItem> data);

    UI::ShopItem* GetItem(int index) const { return getItem(index); }
    void RemoveAllItems() { removeAllItems(); }

private:
    void fillData();

    std::vector<Services::Data::ShopItem> _data;
};

} // namespace Screens
