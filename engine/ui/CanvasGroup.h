#pragma once

#include "engine/Component.h"

namespace Engine::Ui {

// Alpha for a whole UI subtree, and whether it takes touches.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
};

} // namespace Engine::Ui
