#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "services/data/ShopItem.h"

namespace Engine::Ui {
class Image;
}

namespace Screens {

class XButton;
class XImage;
class XText;

namespace UI {

// One row of the shop: an item's name, icon and colour, with the video mark for a free item.
class ShopItem : public Engine::Component {
public:
    Engine::Event<ShopItem*> OnSelected;

    // Layout.
    XText* NameText = nullptr;
    XButton* Button = nullptr;
    XImage* Icon = nullptr;
    XImage* AdsIcon = nullptr;
    Engine::Ui::Image* Background = nullptr;
    XText* InfoText = nullptr;
    float _nameLaidOutY = 0;

    const Services::Data::ShopItem& ItemData() const { return _data; }
    void SetItemData(const Services::Data::ShopItem& data);

    void Init();
    void updateData();

private:
    void selected();

    Services::Data::ShopItem _data;
};

} // namespace UI
} // namespace Screens
