#pragma once

#include "core/PanelLine.h"
#include "core/model/GridPoint.h"
#include "engine/Component.h"
#include "framework/IPoolListener.h"

namespace Engine {
class Node;
class SpriteRenderer;
} // namespace Engine

namespace Core {

// One cell of the grid, the view of one place of the stage. Its touch rule asks the line model
// (extend on a free orthogonal neighbour of the line's end, cut back on a cell of the line) and
// shows what changed: its part of the line (half, straight or corner piece, and a bridge toward
// the next cell), its hint mark and link, and the appear and completion animations.
//
// The line is the controller's history list (start cell first); every operation that changes the
// line edits that list in place.
class Panel : public Engine::Component, public Framework::IPoolListener {
public:
    // The side through which the line entered the cell (the side facing the previous cell).
    using Direction = Side;
    using History = PanelLine;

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
    // The cell's place on the grid; the rules compare places, not node positions.
    GridPoint Cell() const { return _cell; }
    void SetCell(GridPoint cell) { _cell = cell; }
    bool IsDraw() const { return _isDraw; }
    Direction DirectionIn() const { return _directionIn; }
    const Layout& Parts() const { return _layout; }

    // Starts the appear animation; the start cell then grows its fill and tells the controller.
    void Init();
    void SetStartPanel(History& history);
    // The touch rule: cut back on a drawn cell, extend on a free neighbour of the line's end.
    // Gives what changed, with the draw-line sound the caller plays (none in hint mode).
    Line::Change UpdatePanel(History& history, int countPanel, bool isHint);
    // Shows this cell's hint mark and prevPanel's hint link toward this cell.
    void ShowHint(Panel* prevPanel);
    // Hides the hint pieces, lights up the fill of a cell on the line (its line pieces stay) and
    // shrinks the cell; the start cell then tells the controller.
    void CompletePanel();

    // A copy handed out again by its pool starts as a new cell; one given back stops animating.
    void OnSpawn() override;
    void OnRecycle() override;

protected:
    void onEnable() override;

private:
    void drawPanel(History& history);
    void resetHistroy(History& history, int removed);
    void resetPanel();
    void resetRoute();
    void resetHint();
    // Shows the piece and bridge the line gives this cell.
    void showLook(const Line::Look& look);
    void takeColors();

    Layout _layout;
    bool _isDraw = false;
    Direction _directionIn = Direction::None;
    Engine::SpriteRenderer* _drawSprite = nullptr;
    Engine::SpriteRenderer* _routeDrawSprite = nullptr;
    Engine::SpriteRenderer* _hintDrawSprite = nullptr;
    Engine::SpriteRenderer* _hintRouteDrawSprite = nullptr;
    int _orderNum = 0;
    GridPoint _cell;
};

} // namespace Core
