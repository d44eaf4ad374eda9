/*
 * Checks how a line is drawn through a grid of panels, cut back, hinted and completed. A test
 * builds a grid, starts the line on one panel and touches others; the panels work on one shared
 * history, which lists the line's panels from start to end. Assertions then look at that history,
 * at what a panel shows and at the sounds played. Tests that rebuild the grid in a loop first
 * clear the cells and the history, because both hold pointers into the previous grid.
 */
#include "CoreFixture.h"

#include "core/Panel.h"
#include "core/PanelTemplate.h"
#include "engine/SpriteRenderer.h"

#include <map>

using Core::Panel;
using Direction = Panel::Direction;

namespace {
struct Cell {
    int x, y;
    // Orders by x, then y, which std::map needs to use a cell as its key.
    bool operator<(const Cell& o) const { return std::pair{x, y} < std::pair{o.x, o.y}; }
};

// Cells of a small grid under one root, and the line drawn over them.
class PanelTest : public CoreTest {
protected:
    // A w x h grid of cells.
    void grid(int w, int h) {
        root = Engine::Node::create("Grid");
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y) {
                Engine::Node* node = Core::PanelTemplate::Build(root);
                node->setLocalPosition({float(x), float(y), 0});
                cells[{x, y}] = node->getComponent<Panel>();
                cells[{x, y}]->SetCell({x, y});
            }
        // UpdatePanel gets this total with each touch; it is how the rule can tell that a line has
        // reached its last free cell.
        count = w * h;
    }
    // A cell outside the grid makes std::map::at throw, so a wrong coordinate fails the test
    // instead of giving a null panel.
    Panel& at(int x, int y) { return *cells.at({x, y}); }
    // Starts the line at the first cell and touches the others in turn.
    void draw(std::initializer_list<Cell> line) {
        // The list must hold at least one cell, since the first is read without a check.
        // SetStartPanel puts that cell into the history, and the others go through the same rule
        // as a player's touch.
        auto it = line.begin();
        at(it->x, it->y).SetStartPanel(history);
        for (++it; it != line.end(); ++it)
            touch(it->x, it->y);
    }
    // Plays the draw-line sound the rule asks for, as the game controller does.
    void touch(int x, int y, bool isHint = false) {
        // The sound is optional: an empty result means that this touch is silent, and nothing is
        // played.
        if (const auto sound = at(x, y).UpdatePanel(history, count, isHint).drawLineSound)
            Screens::SoundManager::Instance()->PlaySEDrawLine(*sound);
    }
    // Gives the panels themselves, so comparing with the history checks identity and order, not
    // just positions.
    std::vector<Panel*> line(std::initializer_list<Cell> cellsOfLine) {
        std::vector<Panel*> panels;
        for (Cell c : cellsOfLine)
            panels.push_back(&at(c.x, c.y));
        return panels;
    }

    Engine::Node* root = nullptr;
    std::map<Cell, Panel*> cells;
    Panel::History history;
    int count = 0;
};

// Up is y + 1. None gives the cell itself back.
Cell neighbour(Cell c, Direction side) {
    switch (side) {
    case Direction::Top:
        return {c.x, c.y + 1};
    case Direction::Right:
        return {c.x + 1, c.y};
    case Direction::Bottom:
        return {c.x, c.y - 1};
    case Direction::Left:
        return {c.x - 1, c.y};
    case Direction::None:
        break;
    }
    return c;
}
} // namespace

TEST_F(PanelTest, ATurningLineShowsHalfCornerAndHalfWithBridgesTowardTheNextCell) {
    grid(2, 2);
    // The line goes up, then right. The start shows a half pointing up with its bridge on the top
    // edge, and the corner joins bottom and right. The end shows a half pointing back to the left
    // and has no bridge, because no cell follows it.
    draw({{0, 0}, {0, 1}, {1, 1}});
    EXPECT_EQ(history, line({{0, 0}, {0, 1}, {1, 1}}));
    EXPECT_EQ(shownBy(at(0, 0)), (Shown{true, "half", 0, true, {0, 0.5f}}));
    EXPECT_EQ(shownBy(at(0, 1)), (Shown{true, "corner", 270, true, {0.5f, 0}}));
    EXPECT_EQ(shownBy(at(1, 1)), (Shown{true, "half", 90, false, {}}));
    // DirectionIn names the side the line came from, not the way it was moving: a step up enters
    // through the bottom.
    EXPECT_EQ(at(0, 1).DirectionIn(), Direction::Bottom);
    EXPECT_EQ(at(1, 1).DirectionIn(), Direction::Left);
    EXPECT_EQ(shownBy(at(1, 0)), Shown{});
}

TEST_F(PanelTest, EveryWayThroughACellShowsItsOnePiece) {
    // The middle cell of a 3 x 3 grid, entered from one side and left through another.
    struct Case {
        Direction in, out;
        const char* piece;
        float angle;
    };
    // These are the 12 ordered pairs of different sides. Piece and angle depend only on which two
    // sides are joined, so Top to Left and Left to Top are both a corner at 90; the direction of
    // travel shows only in the bridge, which lies on the way out.
    const Case cases[] = {
        {Direction::Top, Direction::Bottom, "straight", 0},
        {Direction::Top, Direction::Left, "corner", 90},
        {Direction::Top, Direction::Right, "corner", 0},
        {Direction::Right, Direction::Bottom, "corner", 270},
        {Direction::Right, Direction::Left, "straight", 90},
        {Direction::Right, Direction::Top, "corner", 0},
        {Direction::Bottom, Direction::Left, "corner", 180},
        {Direction::Bottom, Direction::Top, "straight", 0},
        {Direction::Bottom, Direction::Right, "corner", 270},
        {Direction::Left, Direction::Bottom, "corner", 180},
        {Direction::Left, Direction::Top, "corner", 90},
        {Direction::Left, Direction::Right, "straight", 90},
    };
    const std::map<Direction, Engine::Vec2> edge = {{Direction::Top, {0, 0.5f}},
                                                    {Direction::Right, {0.5f, 0}},
                                                    {Direction::Bottom, {0, -0.5f}},
                                                    {Direction::Left, {-0.5f, 0}}};
    // Angles run counterclockwise from up, so 90 points left and 270 points right.
    const std::map<Direction, float> halfToward = {
        {Direction::Top, 0}, {Direction::Left, 90}, {Direction::Bottom, 180}, {Direction::Right, 270}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "in " << int(c.in) << " out " << int(c.out));
        // The old grid was destroyed at the end of the previous round, so its pointers must go
        // before new panels are built.
        cells.clear();
        history.clear();
        grid(3, 3);
        const Cell middle{1, 1}, from = neighbour(middle, c.in), to = neighbour(middle, c.out);
        draw({from, middle, to});
        EXPECT_EQ(at(1, 1).DirectionIn(), c.in);
        EXPECT_EQ(shownBy(at(1, 1)), (Shown{true, c.piece, c.angle, true, edge.at(c.out)}));
        // The start cell points at the middle; the end cell points back at it.
        const Direction back = c.out == Direction::Top      ? Direction::Bottom
                               : c.out == Direction::Bottom ? Direction::Top
                               : c.out == Direction::Left   ? Direction::Right
                                                            : Direction::Left;
        // The start cell leaves through the side opposite to the one by which the middle is
        // entered. With in = Top it lies above the middle, so its half turns to 180 and its bridge
        // sits at (0, -0.5).
        const Direction startOut = c.in == Direction::Top      ? Direction::Bottom
                                   : c.in == Direction::Bottom ? Direction::Top
                                   : c.in == Direction::Left   ? Direction::Right
                                                               : Direction::Left;
        EXPECT_EQ(shownBy(at(from.x, from.y)),
                  (Shown{true, "half", halfToward.at(startOut), true, edge.at(startOut)}));
        EXPECT_EQ(shownBy(at(to.x, to.y)), (Shown{true, "half", halfToward.at(back), false, {}}));
        root->destroy();
        step();
    }
}

TEST_F(PanelTest, OnlyAFreeOrthogonalNeighbourOfTheLineEndExtendsIt) {
    grid(3, 3);
    draw({{0, 0}, {1, 0}});
    // Two steps away, diagonal, and a neighbour of the start that is not the end.
    for (Cell c : {Cell{2, 1}, Cell{2, 2}, Cell{0, 1}, Cell{1, 2}}) {
        // Drawing the line may have played sounds, so they are forgotten to make the check cover
        // this touch alone.
        forgetSounds();
        touch(c.x, c.y);
        EXPECT_EQ(history, line({{0, 0}, {1, 0}})) << c.x << "," << c.y;
        EXPECT_EQ(shownBy(at(c.x, c.y)), Shown{});
        EXPECT_TRUE(played().empty());
    }
    // This cell lies directly above the end (1, 0), so it is accepted; the refused touches have
    // not spoiled the line.
    touch(1, 1);
    EXPECT_EQ(history, line({{0, 0}, {1, 0}, {1, 1}}));
}

TEST_F(PanelTest, TouchingADrawnCellCutsTheLineBackToIt) {
    struct Case {
        const char* name;
        Cell touched;
        std::vector<Cell> kept;
        Shown touchedShows;
    };
    // The touched cell becomes the new end, so its half points to the cell before it: left (90)
    // for the middle, right (270) for the end. A start left alone has no neighbour to point to and
    // shows no piece. Touching the end keeps all five cells.
    const Case cases[] = {
        {"the middle", {1, 0}, {{0, 0}, {1, 0}}, {true, "half", 90, false, {}}},
        {"the start", {0, 0}, {{0, 0}}, {true, "", 0, false, {}}},
        {"the end", {1, 1}, {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}}, {true, "half", 270, false, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cells.clear();
        history.clear();
        grid(3, 2);
        draw({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}});
        forgetSounds();
        touch(c.touched.x, c.touched.y);
        std::vector<Panel*> kept;
        for (Cell k : c.kept)
            kept.push_back(&at(k.x, k.y));
        EXPECT_EQ(history, kept);
        EXPECT_EQ(shownBy(at(c.touched.x, c.touched.y)), c.touchedShows);
        // Covers both the cells cut off and those never drawn; in the first case (2, 0), (2, 1)
        // and (1, 1) are cleared and (0, 1) was always empty.
        for (auto& [cell, panel] : cells)
            if (std::find(kept.begin(), kept.end(), panel) == kept.end()) {
                EXPECT_EQ(shownBy(*panel), Shown{}) << cell.x << "," << cell.y;
                EXPECT_FALSE(panel->IsDraw());
            }
        // The sound of the line's length before the cut: five cells.
        EXPECT_EQ(played(), Strings{"draw_panel_06"});
        root->destroy();
        step();
    }
}

TEST_F(PanelTest, DrawSoundsClimbWithTheLineButNotOnTheLastCellInHintModeOrOnALoneStart) {
    grid(3, 1); // three cells: the second extends with a sound, the third completes silently
    at(0, 0).SetStartPanel(history);
    touch(0, 0);
    EXPECT_TRUE(played().empty()) << "touching the start of a one-cell line";
    touch(1, 0);
    EXPECT_EQ(played(), Strings{"draw_panel_02"});
    touch(2, 0);
    EXPECT_EQ(played(), Strings{"draw_panel_02"}) << "the last free cell plays nothing";
    EXPECT_EQ(history.size(), 3u);

    forgetSounds();
    // From the full line of three these touches cut it to two, extend it to three and cut it to
    // one, so hint mode is shown to silence both kinds of change.
    touch(1, 0, true);
    touch(2, 0, true);
    touch(0, 0, true);
    EXPECT_TRUE(played().empty()) << "hint mode";
    EXPECT_EQ(history, line({{0, 0}}));
}

TEST_F(PanelTest, HintLinksJoinEachCellToTheNextAcrossTheirSharedEdge) {
    struct Case {
        Cell previous;
        Engine::Vec2 linkAt; // from the previous cell
        float angle;
    };
    // The hinted cell is the middle of a 3 x 3 grid; the previous cell lies on each side of it.
    const Case cases[] = {
        {{1, 2}, {0, -0.5f}, 90},
        {{2, 1}, {-0.5f, 0}, 0},
        {{1, 0}, {0, 0.5f}, 90},
        {{0, 1}, {0.5f, 0}, 0},
    };
    grid(3, 3);
    for (const Case& c : cases) {
        // The link belongs to the previous panel, not to the hinted one, so its position is
        // measured from the previous cell. With the previous cell above, the shared edge is half a
        // unit below it. Links across a horizontal edge are turned to 90, the others stay at 0.
        Panel& previous = at(c.previous.x, c.previous.y);
        previous.Parts().objHintRouteContainer->setLocalRotation(45); // whatever it was before
        at(1, 1).ShowHint(&previous);
        EXPECT_TRUE(at(1, 1).Parts().objHintContainer->activeSelf());
        Engine::Node* link = previous.Parts().objHintRouteContainer;
        EXPECT_TRUE(link->activeSelf());
        EXPECT_EQ(link->localPosition().xy(), c.linkAt) << c.previous.x << "," << c.previous.y;
        EXPECT_EQ(link->localRotation(), c.angle);
    }
    // The loop never used (0, 0) as a previous cell, so its link has not been switched on before
    // this call.
    at(2, 2).ShowHint(&at(0, 0));
    EXPECT_FALSE(at(0, 0).Parts().objHintRouteContainer->activeSelf()) << "no link between non-neighbours";
}

TEST_F(PanelTest, CompletionHidesHintsKeepsTheLineLightsUpTheFillAndShrinks) {
    grid(2, 1);
    draw({{0, 0}, {1, 0}});
    at(1, 0).ShowHint(&at(0, 0));
    // Taken after the hint is shown, so that the comparisons below show completion leaving the
    // line itself alone.
    const Shown line = shownBy(at(0, 0));
    auto& fill = *at(0, 0).Parts().objDraw->getComponent<Engine::SpriteRenderer>();
    const Engine::Color before{0.6f, 0.2f, 0.2f, 1};
    // A known, mostly red colour gives the glow a fixed starting point. Green and blue add up to
    // 0.4 here and must pass 0.7, so a change in red alone would not count.
    fill.setColor(before);
    at(0, 0).CompletePanel();
    EXPECT_EQ(shownBy(at(0, 0)), line) << "the solved line stays in view";
    EXPECT_FALSE(at(0, 0).Parts().objHintRouteContainer->activeSelf());
    step();
    EXPECT_EQ(at(0, 0).node().localScale().x, 1.f) << "waits its delay";
    advance(0.3f);
    // The cell ends at a hundredth of its size rather than zero, and its line pieces still count
    // as shown.
    EXPECT_NEAR(at(0, 0).node().localScale().x, 0.01f, 1e-6f);
    EXPECT_EQ(shownBy(at(0, 0)), line);
    EXPECT_GT(fill.color().g + fill.color().b, before.g + before.b + 0.3f) << "the fill glows";
}

TEST_F(PanelTest, CellsAppearWithABounceAndTheStartCellThenGrowsItsFill) {
    grid(2, 1);
    Panel& start = at(0, 0);
    Panel& other = at(1, 0);
    // The order numbers are set before Init, which starts the appearing animation from a scale of
    // 0.01.
    start.SetOrderNum(1);
    other.SetOrderNum(2);
    start.Init();
    other.Init();
    start.SetStartPanel(history);
    EXPECT_FLOAT_EQ(other.node().localScale().x, 0.01f);
    EXPECT_FLOAT_EQ(start.Parts().objDraw->localScale().x, 0.01f);
    EXPECT_FLOAT_EQ(other.Parts().objDraw->localScale().x, 1.f) << "only the start cell's fill grows";
    // Both cells are full size after 0.2 s. The start's fill waits until about 0.3 s, so at 0.25 s
    // it is still small, and at 0.55 s it is done.
    advance(0.25f); // 0.05 s delay + 0.15 s
    EXPECT_FLOAT_EQ(other.node().localScale().x, 1.f);
    EXPECT_FLOAT_EQ(start.node().localScale().x, 1.f);
    EXPECT_FLOAT_EQ(start.Parts().objDraw->localScale().x, 0.01f) << "the fill waits 0.1 s more";
    advance(0.3f);
    EXPECT_FLOAT_EQ(start.Parts().objDraw->localScale().x, 1.f);
}
