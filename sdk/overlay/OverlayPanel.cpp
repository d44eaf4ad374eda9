/*
 * Fills a panel with texts and buttons and takes it down again. Overlay has to set the content
 * node before anything is added, since both helpers build under it.
 */
#include "sdk/overlay/OverlayPanel.h"

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace Sdk {

namespace Ui = Engine::Ui::UiBuilder;

Engine::Ui::Text& OverlayPanel::AddText(const std::string& name, const std::string& value, float fontSize,
                                        Engine::Vec2 size, Engine::Vec2 position, Engine::Color color) {
    auto& text = Ui::text(Content(), name, value, fontSize, size, color);
    text.node().getComponent<Engine::Ui::RectTransform>()->anchoredPosition = position;
    return text;
}

Engine::Ui::Button& OverlayPanel::AddButton(const std::string& name, const std::string& label,
                                            Engine::Vec2 size, Engine::Vec2 position, Engine::Color face,
                                            std::function<void()> onClick) {
    auto& button = Ui::button(Content(), name, Engine::Sprite{"panel:12"}, size, face);
    button.node().getComponent<Engine::Ui::RectTransform>()->anchoredPosition = position;
    // The caption is a child of the button, so it moves with it. Its font follows the height: a
    // button 130 high gets 54.6.
    auto& caption = Ui::text(button.node(), "Label", label, size.y * 0.42f, size, Engine::Color::white());
    caption.bold = true;
    button.onClick.add(std::move(onClick));
    return button;
}

void OverlayPanel::Close() {
    // Set before the node goes at the end of the frame, so Overlay stops counting the panel at
    // once, for back, covering and the bottom inset.
    _closing = true;
    node().destroy();
}

} // namespace Sdk
