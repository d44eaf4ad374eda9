/*
 * Assembles the scene nodes the puzzle plays in and hands them to a new game controller. The
 * camera, input source, grid root and hand are created first, because the controller takes them in
 * its constructor. The controller's own node comes last, and its component is what the caller gets
 * back.
 */
#include "core/GameWorldLayout.h"

#include "core/GameCamera.h"
#include "core/GameController.h"
#include "core/InputController.h"
#include "core/PanelTemplate.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/SpriteRenderer.h"

namespace Core {

namespace {
// Above every part of a cell.
constexpr int HandLayer = 10;
constexpr float HandSize = 0.9f;
// The hand's fingertip sits this far above the picture's centre; the node is the fingertip.
constexpr float FingertipHeight = 0.38f;

Engine::Node* buildHand() {
    Engine::Node* hand = Engine::Node::create("HandTutorial");
    Engine::Node* picture = Engine::Node::create("Hand", hand);
    picture->addComponent<Engine::SpriteRenderer>(Engine::Sprite{"hand"}, Engine::Vec2{HandSize, HandSize},
                                                  HandLayer);
    // Lowering the picture by the fingertip's height puts the fingertip on the parent node, so
    // moving that node to a cell points exactly at the cell.
    picture->setLocalPosition({0, -FingertipHeight, 0});
    return hand;
}
} // namespace

GameController& GameWorldLayout::Create(Engine::Ui::Canvas* canvas, std::shared_ptr<IPuzzleHost> host) {
    Engine::Node* cameraNode = Engine::Node::create("GameCamera");
    cameraNode->setLocalPosition({0, 0, -10});
    auto* camera = cameraNode->addComponent<Engine::Camera>();
    // The fitting component receives the plain camera in its layout, so that one has to be added
    // first.
    auto* gameCamera = cameraNode->addComponent<GameCamera>(GameCamera::Layout{camera, canvas});
    auto* input = Engine::Node::create("InputController")->addComponent<InputController>();
    Engine::Node* grid = Engine::Node::create("Grid");

    GameController::Layout layout;
    layout.gameCamera = gameCamera;
    layout.input = input;
    layout.objParent = grid;
    layout.panelTemplate = PanelTemplate::Get();
    layout.handTutorial = buildHand();
    layout.host = std::move(host);
    return *Engine::Node::create("GameController")->addComponent<GameController>(std::move(layout));
}

} // namespace Core
