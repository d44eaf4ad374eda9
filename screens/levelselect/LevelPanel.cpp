/*
 * Shows one level and turns its button's click into an event carrying the panel itself, from which
 * a listener reads Level(). Call Init once per panel, as each call adds another click listener.
 */
#include "screens/levelselect/LevelPanel.h"

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "screens/levelselect/StarPanel.h"
#include "screens/widgets/XButton.h"
#include "screens/widgets/XText.h"

#include <string>

namespace Screens {

void LevelPanel::Init() {
    Button->OnClicked.add([this](XButton& target) { click(target); });
}

void LevelPanel::Display(int level, int currentStar, int maxStar, Engine::Color color) {
    _level = level;
    node().setName("LevelPanel" + std::to_string(level));
    LevelName->SetValue("Level " + std::to_string(level));
    Stars->Display(currentStar, maxStar);
    _panel->setColor(color);
}

void LevelPanel::click(XButton&) {
    OnClicked(this);
}

} // namespace Screens
