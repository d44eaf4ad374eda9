#pragma once

#include "engine/Component.h"

#include <string>

namespace Engine::Ui {
class RectTransform;
class Text;
} // namespace Engine::Ui

namespace Screens {

// Centres an icon and the label beside it together on their button, as one group, from the
// width the label's letters take; the label's own rectangle only bounds it. Where the backend
// cannot measure text the parts stay where the layout put them.
class IconLabel : public Engine::Component {
public:
    IconLabel(Engine::Ui::RectTransform& icon, Engine::Ui::Text& label, float gap)
        : _icon(icon), _label(label), _gap(gap) {}

protected:
    void update() override;

private:
    Engine::Ui::RectTransform& _icon;
    Engine::Ui::Text& _label;
    float _gap;
    // What the group was last placed for.
    std::string _placedText;
    float _placedScale = 0;
};

} // namespace Screens
