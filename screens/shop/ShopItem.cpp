#include "screens/shop/ShopItem.h"

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/widgets/XButton.h"
#include "screens/widgets/XImage.h"
#include "screens/widgets/XText.h"

namespace Screens::UI {

void ShopItem::SetItemData(const Services::Data::ShopItem& data) {
    _data = data;
    updateData();
}

void ShopItem::Init() {
    Button->OnClicked.add([this](XButton&) { selected(); });
}

void ShopItem::updateData() {
    if (_data.Type != Services::Data::ProductType::Free) return;
    NameText->SetValue(_data.Name);
    Icon->SetImagePath(_data.ImagePath);
    Background->setColor(_data.BackgroundColor);
    AdsIcon->node().setActive(true);
    InfoText->node().setActive(true);
    // Lifted from its laid-out place to make room for the caption below it; set from the laid-out
    // place, so showing the row again does not lift it further.
    if (auto* rt = NameText->node().getComponent<Engine::Ui::RectTransform>())
        rt->anchoredPosition.y = _nameLaidOutY + 10;
}

void ShopItem::selected() {
    OnSelected(this);
}

} // namespace Screens::UI
