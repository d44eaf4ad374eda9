/*
 * Turns a press and a release into a click, using a flag cleared before click() runs.
 */
#include "engine/ui/Selectable.h"

#include "engine/Node.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine::Ui {

bool Selectable::acceptsInput() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    for (Node* n = &node(); n; n = n->parent())
        if (auto* group = n->getComponent<CanvasGroup>(); group && !group->interactable) return false;
    return true;
}

void Selectable::press() {
    _pressed = true;
}

void Selectable::release(bool inside) {
    const bool wasPressed = _pressed;
    _pressed = false;
    // Checked at release, so a control disabled while held does not click.
    if (wasPressed && inside && acceptsInput()) click();
}

} // namespace Engine::Ui
