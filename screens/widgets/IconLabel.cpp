/*
 * Centres an icon and its label as one group, measuring the letters at their scaled size and
 * converting the width back to local units. The work is repeated only when the text or the
 * horizontal scale changes.
 */
#include "screens/widgets/IconLabel.h"

#include "engine/App.h"
#include "engine/DrawCommand.h"
#include "engine/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Screens {

void IconLabel::update() {
    auto& label = *_label.node().getComponent<Engine::Ui::RectTransform>();
    const float scale = _label.node().lossyScale().x;
    if (scale <= 0 || (_label.text == _placedText && scale == _placedScale)) return;
    Engine::DrawCommand text;
    text.kind = Engine::DrawCommand::Kind::Text;
    text.text = _label.text;
    text.fontSize = _label.fontSize * _label.node().lossyScale().y;
    text.bold = _label.bold;
    text.align = _label.align;
    text.size = {label.sizeDelta.x * scale, label.sizeDelta.y * scale};
    const auto extent = Engine::App::get().backend().measureText(text);
    // Nothing is remembered without a measurement, so the next update tries again.
    if (!extent) return;
    _placedText = _label.text;
    _placedScale = scale;
    // From the button's middle: the icon at the group's left end, the letters at its right.
    const float letters = std::min(extent->box.w / scale, label.sizeDelta.x);
    // An icon of 48, a gap of 12 and letters of 100 make a group of 160: the icon goes to -56 and
    // the label to 30.
    const float group = _icon.sizeDelta.x + _gap + letters;
    _icon.anchorMin = _icon.anchorMax = label.anchorMin = label.anchorMax = {0.5f, 0.5f};
    _icon.anchoredPosition = {(_icon.sizeDelta.x - group) * 0.5f, 0};
    label.anchoredPosition = {(group - letters) * 0.5f, 0};
}

} // namespace Screens
