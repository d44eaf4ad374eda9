/*
 * Shows one grid cell and animates it, while the line model held in the history decides what a
 * touch means. UpdatePanel lets the model change its line first, then brings the list of cells to
 * the same length and redraws from the looks the model gives. SetStartPanel has to fill the
 * history before a touch can extend the line, because extending reads the list's last cell. The
 * cell with order number 1 reports the end of the appear and completion animations to the
 * controller.
 */
#include "core/Panel.h"

#include "core/ColorUtil.h"
#include "core/GameController.h"
#include "engine/Node.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tweens.h"

namespace Core {

namespace {
using Direction = Panel::Direction;

constexpr Engine::Vec3 Shrunk{0.01f, 0.01f, 0.01f};
// How far the solved line's fill turns toward white, and how soon.
constexpr float GlowShare = 0.45f;
// Shorter than the 0.3 seconds CompletePanel takes to delay and shrink, so the fill reaches its
// glow while the cell is still visible.
constexpr float GlowSeconds = 0.15f;

// The middle of a side, from the cell's centre.
Engine::Vec3 edgeOf(Direction side) {
    switch (side) {
    case Direction::Top:
        return {0, 0.5f, 0};
    case Direction::Right:
        return {0.5f, 0, 0};
    case Direction::Bottom:
        return {0, -0.5f, 0};
    case Direction::Left:
        return {-0.5f, 0, 0};
    case Direction::None:
        break;
    }
    return {};
}

void show(Engine::Node* node, float rotation) {
    node->setLocalRotation(rotation);
    node->setActive(true);
}
} // namespace

Panel::Panel(Layout layout)
    : _layout(layout), _drawSprite(layout.objDraw->getComponent<Engine::SpriteRenderer>()),
      _routeDrawSprite(layout.objRouteDraw->getComponent<Engine::SpriteRenderer>()),
      _hintDrawSprite(layout.objHintDraw->getComponent<Engine::SpriteRenderer>()),
      _hintRouteDrawSprite(layout.objHintRouteDraw->getComponent<Engine::SpriteRenderer>()) {}

void Panel::onEnable() {
    takeColors();
}

// Without a controller the sprites keep the colours they have. The hint sprites get a colour
// derived from the same panel colour.
void Panel::takeColors() {
    const GameController* controller = GameController::Instance();
    if (!controller) return;
    const Engine::Color color = controller->PanelColor();
    _drawSprite->setColor(color);
    _routeDrawSprite->setColor(color);
    _hintDrawSprite->setColor(ColorUtil::hint(color));
    _hintRouteDrawSprite->setColor(ColorUtil::hint(color));
}

// Undoes what the last stage left on a pooled copy, including the tiny scale CompletePanel ends
// at. The place and order number are not reset here; StageCreator sets them after cloning.
void Panel::OnSpawn() {
    _isDraw = false;
    _directionIn = Direction::None;
    _layout.objDraw->setActive(false);
    resetRoute();
    resetHint();
    node().setLocalScale(Engine::Vec3::one());
    _layout.objDraw->setLocalScale(Engine::Vec3::one());
}

void Panel::OnRecycle() {
    // An idle copy must not finish an old animation and call back into the next stage.
    Engine::Tweens::killAll(node());
    // The start cell's fill grows through a tween on its own node, so it is stopped separately.
    Engine::Tweens::killAll(*_layout.objDraw);
}

void Panel::Init() {
    const bool isStart = _orderNum == 1;
    node().setLocalScale(Shrunk);
    if (isStart) _layout.objDraw->setLocalScale(Shrunk);
    auto appear = Engine::Tweens::scale(node(), Engine::Vec3::one(), 0.15f);
    appear->delay = 0.05f;
    appear->ease = Engine::Ease::InOutBounce;
    if (!isStart) return;
    appear->onComplete = [fill = _layout.objDraw] {
        auto grow = Engine::Tweens::scale(*fill, Engine::Vec3::one(), 0.15f);
        grow->delay = 0.1f;
        grow->onComplete = [] {
            if (auto* controller = GameController::Instance()) controller->CallbackFinishStartAnimation();
        };
    };
}

// Starts the model's line and replaces the cell list together, so index 0 means this cell in both.
// No route piece is shown until a second cell joins.
void Panel::SetStartPanel(History& history) {
    _isDraw = true;
    _layout.objDraw->setActive(true);
    history._line.Start(_cell);
    history._panels = {this};
}

// The kind of change picks the redraw; for any other kind than these two, the cells and their list
// stay as they are.
Line::Change Panel::UpdatePanel(History& history, int countPanel, bool isHint) {
    Line::Change change = history._line.Touch(_cell, countPanel, isHint);
    if (change.kind == Line::Change::Kind::CutBack)
        resetHistroy(history, change.removed);
    else if (change.kind == Line::Change::Kind::Extended)
        drawPanel(history);
    return change;
}

// Touch has already added this cell to the model, but the list still ends at the previous one,
// which must be read before the push. When a line of two grows to three, end is 2: the previous
// cell is redrawn with look 1 and this one with look 2.
void Panel::drawPanel(History& history) {
    Panel& previous = *history._panels.back();
    history._panels.push_back(this);
    _isDraw = true;
    _layout.objDraw->setActive(true);
    const int end = history._line.Size() - 1;
    previous.showLook(history._line.LookAt(end - 1));
    showLook(history._line.LookAt(end));
}

// Runs on the touched cell, which is the line's end once the later cells are gone. Cutting a line
// of five back to its third cell removes two, and this cell then takes look 2.
void Panel::resetHistroy(History& history, int removed) {
    for (int i = 0; i < removed; ++i) {
        history._panels.back()->resetPanel();
        history._panels.pop_back();
    }
    showLook(history._line.LookAt(history._line.Size() - 1));
}

// Hides the old pieces first, since a cell that was the end may now need a different piece or no
// bridge.
void Panel::showLook(const Line::Look& look) {
    resetRoute();
    _directionIn = look.in;
    Engine::Node* piece = nullptr;
    switch (look.piece.kind) {
    case Line::Piece::Kind::Half:
        piece = _layout.objRouteHalf;
        break;
    case Line::Piece::Kind::Straight:
        piece = _layout.objRouteStraight;
        break;
    case Line::Piece::Kind::Corner:
        piece = _layout.objRouteCorner;
        break;
    case Line::Piece::Kind::None:
        break;
    }
    if (piece) show(piece, look.piece.angle);
    if (look.bridge == Direction::None) return;
    _layout.objRouteDraw->setLocalPosition(edgeOf(look.bridge));
    _layout.objRouteDraw->setActive(true);
}

void Panel::resetPanel() {
    _isDraw = false;
    _layout.objDraw->setActive(false);
    resetRoute();
}

void Panel::resetRoute() {
    _layout.objRouteHalf->setActive(false);
    _layout.objRouteStraight->setActive(false);
    _layout.objRouteCorner->setActive(false);
    _layout.objRouteDraw->setActive(false);
}

// Hiding the containers is enough: the template leaves the sprites inside them switched on.
void Panel::resetHint() {
    _layout.objHintContainer->setActive(false);
    _layout.objHintRouteContainer->setActive(false);
}

// The link belongs to the previous cell, so it is placed on that cell's side facing this one. If
// the previous cell lies to the left, its link goes to its right edge at (0.5, 0), unturned; if it
// lies below, to its top edge, turned 90 degrees. A null previous cell gives the mark alone.
void Panel::ShowHint(Panel* prevPanel) {
    _layout.objHintContainer->setActive(true);
    if (!prevPanel) return;
    const Direction previousLies = _cell.sideOf(prevPanel->_cell);
    if (previousLies == Direction::None) return; // links join orthogonal neighbours only
    Engine::Node* link = prevPanel->_layout.objHintRouteContainer;
    link->setLocalPosition(edgeOf(opposite(previousLies)));
    show(link, vertical(previousLies) ? Euler_0_0_90 : Euler_0_0_0);
}

void Panel::CompletePanel() {
    // The solved line stays drawn as the cells shrink, its fill lighting up, so the player sees
    // the way they found.
    resetHint();
    const Engine::Color glow = Engine::Color::lerp(_drawSprite->color(), Engine::Color::white(), GlowShare);
    for (Engine::SpriteRenderer* fill : {_drawSprite, _routeDrawSprite})
        Engine::Tweens::color(*fill, fill->node(), glow, GlowSeconds);
    auto shrink = Engine::Tweens::scale(node(), Shrunk, 0.25f);
    shrink->delay = 0.05f;
    if (_orderNum != 1) return;
    shrink->onComplete = [] {
        // The controller is looked up when the tween ends, as it may be gone by then.
        if (auto* controller = GameController::Instance()) controller->CallbackFinishCompleteAnimation();
    };
}

} // namespace Core
