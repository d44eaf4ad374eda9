#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine::Ui {
class Image;
}

namespace Screens {

class StarPanel;
class XButton;
class XText;

// One level of a mode on the level select screen: its name, its progress and its colour.
class LevelPanel : public Engine::Component {
public:
    Engine::Event<LevelPanel*> OnClicked;

    XButton* Button = nullptr;
    XText* LevelName = nullptr;
    StarPanel* Stars = nullptr;
    Engine::Ui::Image* _panel = nullptr;

    int Level() const { return _level; }

    void Init();
    void Display(int level, int currentStar, int maxStar, Engine::Color color);

private:
    void click(XButton& target);

    int _level = 0;
};

} // namespace Screens
