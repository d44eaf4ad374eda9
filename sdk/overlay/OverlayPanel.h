#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vec2.h"

#include <functional>
#include <string>

namespace Engine {
class Node;
namespace Ui {
class Button;
class Text;
} // namespace Ui
} // namespace Engine

namespace Sdk {

// One panel of the stand-ins' on-screen layer (see Overlay): a test ad, a leaderboard, a short
// notice. It lives on a root node of its own, kept across scene changes, until Close().
class OverlayPanel : public Engine::Component {
public:
    // What Escape / back does while this is the front-most panel that answers back. Empty: back
    // passes this panel by (a banner strip).
    std::function<void()> OnBack;

    // The rectangle the panel's own content goes in (the whole screen, or the strip).
    Engine::Node& Content() const { return *_content; }

    // A text at a place in the content (reference pixels from its centre).
    Engine::Ui::Text& AddText(const std::string& name, const std::string& value, float fontSize,
                              Engine::Vec2 size, Engine::Vec2 position, Engine::Color color);
    // A labelled button; onClick runs on the frame thread when it is tapped.
    Engine::Ui::Button& AddButton(const std::string& name, const std::string& label, Engine::Vec2 size,
                                  Engine::Vec2 position, Engine::Color face, std::function<void()> onClick);

    // Takes the panel off the screen (at the end of the frame); its touches end with it.
    void Close();
    bool IsClosing() const { return _closing; }

private:
    friend class Overlay;
    Engine::Node* _content = nullptr;
    bool _closing = false;
};

} // namespace Sdk
