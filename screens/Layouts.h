#pragma once

namespace Engine {
class Node;
}

// The layouts of the screens and dialogs, written in code beside their controllers. Each builds
// its node tree under parent (or as a root of the active scene), binds its controller's layout
// fields and returns the root.
namespace Screens::Layouts {

Engine::Node* Home(Engine::Node* parent);
Engine::Node* LevelSelect(Engine::Node* parent);
Engine::Node* Game(Engine::Node* parent);

Engine::Node* StageNumberSelect(Engine::Node* parent);
Engine::Node* LevelComplete(Engine::Node* parent);
Engine::Node* Pause(Engine::Node* parent);
Engine::Node* Info(Engine::Node* parent);
Engine::Node* YesNo(Engine::Node* parent);
Engine::Node* Shop(Engine::Node* parent);

} // namespace Screens::Layouts
