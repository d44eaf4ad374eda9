#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Vec2.h"
#include "framework/IPoolListener.h"

#include <optional>
#include <vector>

namespace Engine {
class Node;
class SpriteRenderer;
} // namespace Engine

namespace Core {

// One cell of the grid. It owns the drawing rules: a touch on a free orthogonal neighbour of the
// line's end extends the line, a touch on a cell of the line cuts the line back to it. It draws
// its part of the line (half, straight or corner piece, and a bridge toward the next cell), its
// hint mark and link, and animates its appearance and the completion shrink.
//
// The line is the controller's history list (start cell first); every operation that changes the
// line edits that list in place.
class Panel : public Engine::Component, public Framework::IPoolListener {
public:
    // The side through which the line entered the cell (the side facing the previous cell).
    enum class Direction { None = 0, Top = 1, Right = 2, Bottom = 3, Left = 4 };
    using History = std::vector<Panel*>;

    // Turns about the depth axis, degrees counter-clockwise.
    static constexpr float Euler_0_0_0 = 0;
    static constexpr float Euler_0_0_180 = 180;
    static constexpr float Euler0_0_270 = 270;
    static constexpr float Euler_0_0_90 = 90;

    // The child nodes of the cell template; the four sprites are looked up inside the nodes
    // that colour them.
    struct Layout {
        Engine::Node* objDraw = nullptr;
        Engine::Node* objRouteHalf = nullptr;
        Engine::Node* objRouteStraight = nullptr;
        Engine::Node* objRouteCorner = nullptr;
        Engine::Node* objRouteDraw = nullptr;
        Engine::Node* objHintContainer = nullptr;
        Engine::Node* objHintDraw = nullptr;
        Engine::Node* objHintRouteContainer = nullptr;
        Engine::Node* objHintRouteDraw = nullptr;
    };

    explicit Panel(Layout layout);

    int OrderNum() const { return _orderNum; }
    void SetOrderNum(int orderNum) { _orderNum = orderNum; }
    bool IsDraw() const { return _isDraw; }
    Direction DirectionIn() const { return _directionIn; }
    const Layout& Parts() const { return _layout; }

    // Starts the appear animation; the start cell then grows its fill and tells the controller.
    void Init();
    void SetStartPanel(History& history);
    // The touch rule: cut back on a drawn cell, extend on a free neighbour of the line's end.
    // Gives the line length whose draw-line sound the touch plays (the caller plays it); none in
    // hint mode, on the cell that completes the line, or when nothing changed.
    std::optional<int> UpdatePanel(History& history, int countPanel, bool isHint);
    // Shows this cell's hint mark and prevPanel's hint link toward this cell.
    void ShowHint(Panel* prevPanel);
    // Hides the line and hint pieces and shrinks the cell; the start cell then tells the controller.
    void CompletePanel();

    // A copy handed out again by its pool starts as a new cell; one given back stops animating.
    void OnSpawn() override;
    void OnRecycle() override;

protected:
    void onEnable() override;

private:
    bool canDrawPanel(const History& history) const;
    void drawPanel(History& history);
    void resetHistroy(History& history);
    void resetPanel();
    void resetRoute();
    void resetHint();
    // Where other lies, seen from this cell; None unless it is an orthogonal neighbour.
    Direction sideOf(const Panel& other) const;
    // Shows exactly one route piece for a cell entered through `in` and left through `out`.
    void showRoute(Direction in, Direction out);
    void takeColors();

    Layout _layout;
    bool _isDraw = false;
    Direction _directionIn = Direction::None;
    Engine::SpriteRenderer* _drawSprite = nullptr;
    Engine::SpriteRenderer* _routeDrawSprite = nullptr;
    Engine::SpriteRenderer* _hintDrawSprite = nullptr;
    Engine::SpriteRenderer* _hintRouteDrawSprite = nullptr;
    int _orderNum = 0;
};

} // namespace Core
