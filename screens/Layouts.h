#pragma once

namespace Engine {
class Node;
namespace Ui {
class Text;
}
} // namespace Engine

// The layouts of the screens and dialogs, written in code beside their controllers. Each builds
// its node tree under parent (or as a root of the active scene), binds its controller's layout
// fields and returns the root.
namespace Screens::Layouts {

Engine::Node* Home(Engine::Node* parent);
// The game's title with its tagline, where the home screen shows them at rest.
Engine::Ui::Text& HomeTitle(Engine::Node& root);
// The start-up screen: the home screen's background and title, kept until the home screen is
// in place and faded out over it.
Engine::Node* Splash(Engine::Node* parent);
Engine::Node* LevelSelect(Engine::Node* parent);
Engine::Node* Game(Engine::Node* parent);

Engine::Node* StageNumberSelect(Engine::Node* parent);
Engine::Node* LevelComplete(Engine::Node* parent);
Engine::Node* Pause(Engine::Node* parent);
Engine::Node* Info(Engine::Node* parent);
Engine::Node* YesNo(Engine::Node* parent);
Engine::Node* Shop(Engine::Node* parent);

} // namespace Screens::Layouts
