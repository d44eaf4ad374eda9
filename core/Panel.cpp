#include "core/Panel.h"

#include "core/ColorUtil.h"
#include "core/GameController.h"
#include "engine/Node.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tweens.h"

#include <algorithm>
#include <cmath>

namespace Core {

namespace {
using Direction = Panel::Direction;

constexpr Engine::Vec3 Shrunk{0.01f, 0.01f, 0.01f};

Direction opposite(Direction side) {
    switch (side) {
    case Direction::Top:
        return Direction::Bottom;
    case Direction::Right:
        return Direction::Left;
    case Direction::Bottom:
        return Direction::Top;
    case Direction::Left:
        return Direction::Right;
    case Direction::None:
        break;
    }
    return Direction::None;
}

bool vertical(Direction side) {
    return side == Direction::Top || side == Direction::Bottom;
}

// The turn that points a half piece (drawn pointing up) at a side.
float angleToward(Direction side) {
    switch (side) {
    case Direction::Left:
        return Panel::Euler_0_0_90;
    case Direction::Bottom:
        return Panel::Euler_0_0_180;
    case Direction::Right:
        return Panel::Euler0_0_270;
    case Direction::Top:
    case Direction::None:
        break;
    }
    return Panel::Euler_0_0_0;
}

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

// The corner piece is drawn joining top and right; each quarter turn moves it on by one corner.
float cornerAngle(Direction a, Direction b) {
    const auto has = [a, b](Direction side) { return a == side || b == side; };
    if (has(Direction::Top)) return has(Direction::Right) ? Panel::Euler_0_0_0 : Panel::Euler_0_0_90;
    return has(Direction::Left) ? Panel::Euler_0_0_180 : Panel::Euler0_0_270;
}

void show(Engine::Node* node, float rotation) {
    node->setLocalRotation(rotation);
    node->setActive(true);
}

bool near(float a, float b) {
    return std::abs(a - b) < 0.01f;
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

void Panel::takeColors() {
    const GameController* controller = GameController::Instance();
    if (!controller) return;
    const Engine::Color color = controller->PanelColor();
    _drawSprite->setColor(color);
    _routeDrawSprite->setColor(color);
    _hintDrawSprite->setColor(ColorUtil::hint(color));
    _hintRouteDrawSprite->setColor(ColorUtil::hint(color));
}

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

void Panel::SetStartPanel(History& history) {
    _isDraw = true;
    _layout.objDraw->setActive(true);
    history.push_back(this);
}

std::optional<int> Panel::UpdatePanel(History& history, int countPanel, bool isHint) {
    const int count = static_cast<int>(history.size());
    std::optional<int> sound;
    if (_isDraw) {
        if (!isHint && count > 1) sound = count;
        resetHistroy(history);
    } else if (canDrawPanel(history)) {
        // The cell that completes the line stays silent: the completion sound follows.
        if (!isHint && count + 1 < countPanel) sound = count;
        drawPanel(history);
    }
    return sound;
}

bool Panel::canDrawPanel(const History& history) const {
    if (history.empty() || std::find(history.begin(), history.end(), this) != history.end()) return false;
    return sideOf(*history.back()) != Direction::None;
}

Direction Panel::sideOf(const Panel& other) const {
    const Engine::Vec3 d = other.node().localPosition() - node().localPosition();
    if (near(d.x, 0) && near(d.y, 1)) return Direction::Top;
    if (near(d.x, 1) && near(d.y, 0)) return Direction::Right;
    if (near(d.x, 0) && near(d.y, -1)) return Direction::Bottom;
    if (near(d.x, -1) && near(d.y, 0)) return Direction::Left;
    return Direction::None;
}

void Panel::drawPanel(History& history) {
    Panel& previous = *history.back();
    const Direction towardPrevious = sideOf(previous);
    const Direction leftThrough = opposite(towardPrevious);

    _isDraw = true;
    _directionIn = towardPrevious;
    _layout.objDraw->setActive(true);
    show(_layout.objRouteHalf, angleToward(towardPrevious));

    previous.resetRoute();
    previous._layout.objRouteDraw->setLocalPosition(edgeOf(leftThrough));
    previous._layout.objRouteDraw->setActive(true);
    previous.showRoute(previous._directionIn, leftThrough);

    history.push_back(this);
}

void Panel::showRoute(Direction in, Direction out) {
    if (in == Direction::None)
        show(_layout.objRouteHalf, angleToward(out));
    else if (in == out)
        return; // the side toward the predecessor; cannot be left through
    else if (opposite(in) == out)
        show(_layout.objRouteStraight, vertical(in) ? Euler_0_0_0 : Euler_0_0_90);
    else
        show(_layout.objRouteCorner, cornerAngle(in, out));
}

void Panel::resetHistroy(History& history) {
    while (!history.empty() && history.back() != this) {
        history.back()->resetPanel();
        history.pop_back();
    }
    resetRoute();
    if (_directionIn != Direction::None) show(_layout.objRouteHalf, angleToward(_directionIn));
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

void Panel::resetHint() {
    _layout.objHintContainer->setActive(false);
    _layout.objHintRouteContainer->setActive(false);
}

void Panel::ShowHint(Panel* prevPanel) {
    _layout.objHintContainer->setActive(true);
    if (!prevPanel) return;
    const Direction previousLies = sideOf(*prevPanel);
    if (previousLies == Direction::None) return; // links join orthogonal neighbours only
    Engine::Node* link = prevPanel->_layout.objHintRouteContainer;
    link->setLocalPosition(edgeOf(opposite(previousLies)));
    show(link, vertical(previousLies) ? Euler_0_0_90 : Euler_0_0_0);
}

void Panel::CompletePanel() {
    resetRoute();
    resetHint();
    auto shrink = Engine::Tweens::scale(node(), Shrunk, 0.25f);
    shrink->delay = 0.05f;
    if (_orderNum != 1) return;
    shrink->onComplete = [] {
        if (auto* controller = GameController::Instance()) controller->CallbackFinishCompleteAnimation();
    };
}

} // namespace Core
