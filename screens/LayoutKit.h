#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/DrawCommand.h"
#include "engine/Vec2.h"

#include <string>

namespace Engine {
class Colorable;
class Node;
namespace Ui {
class Image;
class RectTransform;
class Text;
} // namespace Ui
} // namespace Engine

namespace Framework {
class DialogController;
}

namespace Screens {

class StarPanel;
class XButton;
class XText;
class XToggle;

// Colours a picture or text from the current theme when it starts and whenever the theme
// changes, so every part of a layout follows the theme without code in its controller.
class ThemePaint : public Engine::Component {
public:
    enum class Role {
        Background,
        TopPanel,
        Title,
        Panel,
        Text,
        SubText,
        Accent,
        AccentText,
        Button,
        ButtonText,
        Locked,
        Dim
    };
    Role role = Role::Panel;
    // Alpha multiplied into the theme colour.
    float alpha = 1;

    static Engine::Color ColorOf(Role role);

protected:
    void start() override;
    void onDestroy() override;

private:
    void paint();
    int _subscription = 0;
};

// Keeps an image's rounded corners at a radius given in reference pixels, whatever the window
// size (the art draws "panel:R" with R in screen pixels).
class RoundedCorners : public Engine::Component {
public:
    float radius = 32;

protected:
    void update() override;

private:
    int _drawn = -1;
};

// Places its active children in rows from the top, left to right, each row centred: a column
// of list rows (columns = 1) or a grid of cells. Runs every frame, so rows added or removed by
// code fall into place.
class GridLayout : public Engine::Component {
public:
    int columns = 1;
    Engine::Vec2 cellSize{100, 100};
    Engine::Vec2 spacing{20, 20};
    float top = 0; // gap above the first row

protected:
    void update() override;
};

// The shared look of every screen and dialog: colours, text sizes and the few building blocks
// (rounded panels, icon buttons, captions) the layouts are made of. Sizes are reference pixels
// of the 1080 x 1920 canvas.
namespace LayoutKit {

// Accent colours of the controls; they read well on both themes.
inline constexpr Engine::Color Green{0.27f, 0.76f, 0.52f};
inline constexpr Engine::Color Blue{0.29f, 0.56f, 0.89f};
inline constexpr Engine::Color Orange{0.96f, 0.62f, 0.20f};
inline constexpr Engine::Color Pink{0.91f, 0.40f, 0.55f};
inline constexpr Engine::Color Purple{0.56f, 0.43f, 0.93f};
inline constexpr Engine::Color Gold{1.00f, 0.80f, 0.25f};
inline constexpr Engine::Color Ink{0.16f, 0.18f, 0.24f};
inline constexpr Engine::Color Paper{1, 1, 1};
inline constexpr Engine::Color Dim{0.05f, 0.06f, 0.10f, 0.62f};

inline constexpr float TitleSize = 150;
inline constexpr float HeadingSize = 76;
inline constexpr float BodySize = 54;
inline constexpr float LabelSize = 44;
inline constexpr float SmallSize = 36;

// A root canvas layer with a node that fills it.
Engine::Node& canvas(Engine::Node* parent, const std::string& name, int sortingOrder);
// A plain rectangle over the whole parent.
Engine::Ui::Image& backdrop(Engine::Node& parent, const std::string& name, Engine::Color color);
// A rounded panel of the given size, centred on a point of the parent (anchor and pivot).
Engine::Ui::Image& panel(Engine::Node& parent, const std::string& name, Engine::Vec2 size,
                         Engine::Color color, float radius = 48, Engine::Vec2 anchor = {0.5f, 0.5f},
                         Engine::Vec2 position = {0, 0});
Engine::Ui::Text& caption(Engine::Node& parent, const std::string& name, const std::string& value,
                          float fontSize, Engine::Vec2 size, Engine::Color color, bool bold = false,
                          Engine::TextAlign align = Engine::TextAlign::Center);
// An icon picture (an art name) of a square size.
Engine::Ui::Image& icon(Engine::Node& parent, const std::string& name, const std::string& art, float size,
                        Engine::Color color = Paper);

// A button face: a rounded, coloured panel with a soft shadow, an optional icon on the left (or
// centred when there is no label) and an optional label. The node is named `name`; its Image is
// the face and carries the Engine button (added by the caller's widget).
struct ButtonParts {
    Engine::Node* node = nullptr;
    Engine::Ui::Image* face = nullptr;
    Engine::Ui::Image* icon = nullptr;
    Engine::Ui::Text* label = nullptr;
};
ButtonParts button(Engine::Node& parent, const std::string& name, Engine::Vec2 size, Engine::Color color,
                   const std::string& iconArt, const std::string& label = "", float radius = -1);
// Makes a picture a button: the toolkit button on its node and an XButton bound to the face
// (and to a label, when given).
XButton& makeButton(Engine::Ui::Image& face, Engine::Ui::Text* label = nullptr);
// The rectangle of a layout element.
Engine::Ui::RectTransform& rectOf(Engine::Component& element);
// The same with the toolkit button and the XButton widget bound to its face and label.
XButton& xbutton(Engine::Node& parent, const std::string& name, Engine::Vec2 size, Engine::Color color,
                 const std::string& iconArt, const std::string& label = "", float radius = -1);
// A button whose face and label follow the theme (Accent or Button roles).
XButton& themedButton(Engine::Node& parent, const std::string& name, Engine::Vec2 size, bool accent,
                      const std::string& iconArt, const std::string& label = "", float radius = -1);
// A toggle with on and off icons on a coloured face.
XToggle& xtoggle(Engine::Node& parent, const std::string& name, Engine::Vec2 size, Engine::Color color,
                 const std::string& iconOn, const std::string& iconOff);
// A caption wrapped in an XText.
XText& xtext(Engine::Node& parent, const std::string& name, const std::string& value, float fontSize,
             Engine::Vec2 size, ThemePaint::Role role, bool bold = false,
             Engine::TextAlign align = Engine::TextAlign::Center);
// A star and its "{0}/{1}" count beside it, in a rect five stars wide: the star at the left
// edge, the count left-aligned after it. The count follows the theme unless a fixed colour is
// given (on the coloured level panels).
StarPanel& starPanel(Engine::Node& parent, const std::string& name, float iconSize, float fontSize,
                     ThemePaint::Role textRole, const Engine::Color* fixedColor = nullptr);
// Makes a picture or text follow the theme.
void paint(Engine::Component& graphic, ThemePaint::Role role, float alpha = 1);

// A dialog's frame under its root: a dimmed backdrop that catches every touch and a rounded
// panel that clips its content, bound to the dialog as its unfolding open/close animation. The
// dialog's parts go under content, which keeps the panel's full size while the panel unfolds:
// they stay where they belong and the growing panel uncovers them.
struct DialogFrame {
    Engine::Ui::Image* backdrop = nullptr;
    Engine::Ui::Image* panel = nullptr;
    Engine::Node* content = nullptr;
};
DialogFrame dialogFrame(Engine::Node& root, Framework::DialogController& dialog, Engine::Vec2 panelSize,
                        Engine::Vec2 position = {0, 0});
// A heading at the top of a dialog panel.
Engine::Ui::Text& heading(Engine::Node& panel, const std::string& name, const std::string& value,
                          float fromTop = 110);

// Places a rect at an anchor point of its parent with an offset.
void place(Engine::Ui::RectTransform& rt, Engine::Vec2 anchor, Engine::Vec2 position);
// Stretches a rect across its parent's width at a height, anchored to the top or bottom.
void band(Engine::Ui::RectTransform& rt, bool top, float height, float offset = 0);

} // namespace LayoutKit
} // namespace Screens
