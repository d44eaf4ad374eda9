/*
 * Builds a picture of a half-played level with a hand moving over it: the camera, then the grid in
 * world units, then the UI on a canvas in reference pixels. One path through the grid decides what
 * each cell shows: its first kDrawn cells get the line, the next kHinted get hint marks, the rest
 * stay idle, and the hand walks the hinted ones. Callbacks that run later and need a node or image
 * hold a handle and test it, so they do nothing once it is gone.
 */
#include "app/DemoScene.h"

#include "engine/App.h"
#include "engine/AudioClips.h"
#include "engine/AudioPlayer.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tweens.h"
#include "engine/script/StateReport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"

#include <memory>
#include <string>
#include <vector>

namespace DemoScene {

namespace {

using namespace Engine;
namespace B = Ui::UiBuilder;

// The path has 6 x 8 = 48 cells: indexes 0 to 19 are drawn, 20 to 24 hinted, 25 to 47 idle. kDrawn
// must be at least 2, as the end piece looks back one cell, and kDrawn + kHinted at most 48, as
// the hand indexes the path unchecked.
constexpr int kColumns = 6, kRows = 8, kDrawn = 20, kHinted = 5;
const Color kBackground{0.09f, 0.1f, 0.16f};
const Color kIdle{0.22f, 0.25f, 0.34f};
const Color kPanel{0.99f, 0.55f, 0.24f};
const Color kRoute{1, 0.93f, 0.83f};
const Color kText{0.95f, 0.96f, 1};

struct Cell {
    int column, row;
};

// A path through every cell: along the bottom row, up, back along the next...
std::vector<Cell> serpentine() {
    // Odd rows run right to left: index 5 is (5,0), 6 is (5,1) and 11 is (0,1). Neighbours in the
    // list thus share an edge, which side() and the bridges rely on.
    std::vector<Cell> cells;
    for (int r = 0; r < kRows; ++r)
        for (int i = 0; i < kColumns; ++i)
            cells.push_back({r % 2 ? kColumns - 1 - i : i, r});
    return cells;
}

// Sides: 0 top, 1 left, 2 bottom, 3 right, which is also the half piece's quarter turns.
int side(Cell from, Cell to) {
    if (to.row > from.row) return 0;
    if (to.column < from.column) return 1;
    if (to.row < from.row) return 2;
    return 3;
}

Vec3 world(Cell c) {
    // One unit a cell, centred on the origin: (0,0) lands at (-2.5, -3.5) and (5,7) at (2.5, 3.5).
    return {float(c.column) - (kColumns - 1) * 0.5f, float(c.row) - (kRows - 1) * 0.5f, 0};
}

SpriteRenderer& sprite(Node& parent, const std::string& name, const std::string& shape, Vec2 size,
                       Color color, int order) {
    Node* node = Node::create(name, &parent);
    auto* s = node->addComponent<SpriteRenderer>(Sprite{shape, {100, 100}}, size, order);
    s->setColor(color);
    return *s;
}

// Pins a UI element to a point of its parent (0,0 bottom-left .. 1,1 top-right), offset in
// reference pixels.
void place(Component& element, Vec2 anchor, Vec2 offset) {
    auto* rt = element.node().getComponent<Ui::RectTransform>();
    B::anchor(*rt, anchor);
    rt->anchoredPosition = offset;
}

void piece(Node& cell, const std::string& shape, float degrees) {
    // The piece has a child node of its own, so turning it leaves the cell's fill and bridge
    // unturned.
    sprite(cell, shape, shape, {1, 1}, kRoute, 3).node().setLocalRotation(degrees);
}

// The line's piece in a cell entered through `in` (-1 for the start) and left through `out`.
void routePiece(Node& cell, int in, int out) {
    if (in < 0) return piece(cell, "route_half", float(out * 90));
    // Opposite sides differ by two. Index 1 is entered from the left (1) and left to the right
    // (3): (1 + 2) % 4 = 3, so it is straight, turned to lie flat. Index 5 goes from the left to
    // the top (0) and becomes a corner at 90.
    if ((in + 2) % 4 == out) return piece(cell, "route_straight", out % 2 ? 90.f : 0.f);
    // Corners at 0, 90, 180, 270 join top-right, top-left, bottom-left, bottom-right.
    const bool top = in == 0 || out == 0, right = in == 3 || out == 3;
    piece(cell, "route_corner", top ? (right ? 0.f : 90.f) : (right ? 270.f : 180.f));
}

// Lets scripts find the cells: each with whether it is drawn and its rectangle on screen.
void reportCells(Handle<Node> grid) {
    static int reporter = 0;
    // A second build replaces the earlier reporter instead of adding one more that writes the same
    // key.
    StateReport::remove(reporter);
    // Cells are read when a report is made, so the grid may still be empty at this point, and tags
    // changed later show up.
    reporter = StateReport::add([grid](nlohmann::json& state) {
        Node* root = grid.get();
        Camera* camera = Camera::main();
        if (!root || !camera) return;
        // 0.9 is the size of the Fill sprite, so the rectangle covers the visible cell and not the
        // gap around it.
        const float side = 0.9f * camera->pixelsPerUnit();
        const float height = float(App::get().backend().screenSize().y);
        nlohmann::json cells = nlohmann::json::array();
        for (const auto& cell : root->children()) {
            const Vec3 at = camera->worldToScreenPoint(cell->position());
            const Rect r{at.x - side / 2, at.y - side / 2, side, side};
            cells.push_back(
                {{"drawn", cell->tag() == "Drawn"}, {"rect", StateReport::topLeftRect(r, height)}});
        }
        state["cells"] = std::move(cells);
    });
}

void buildGrid() {
    Node* grid = Node::create("Grid");
    reportCells(grid->handle());
    const auto path = serpentine();
    for (size_t i = 0; i < path.size(); ++i) {
        Node* cell = Node::create("Panel", grid);
        cell->setLocalPosition(world(path[i]));
        const bool drawn = i < kDrawn;
        cell->setTag(drawn ? "Drawn" : "Panel");
        sprite(*cell, "Fill", "cell", {0.9f, 0.9f}, drawn ? kPanel : kIdle, 1);
        if (drawn && i + 1 < kDrawn) {
            const int out = side(path[i], path[i + 1]);
            // Both sides are seen from this cell, so the way in is the side facing the previous
            // one.
            routePiece(*cell, i == 0 ? -1 : side(path[i], path[i - 1]), out);
            // Fills of 0.9 set 1 apart leave a gap of 0.1. The bridge sits on the midpoint and
            // covers it, above both fills and below the line.
            auto& bridge = sprite(*cell, "Bridge", "bridge", {0.5f, 0.5f}, kPanel, 2);
            const Vec3 toNext = world(path[i + 1]) - world(path[i]);
            bridge.node().setLocalPosition(toNext * 0.5f);
        } else if (drawn) {
            // The last drawn cell points back only: index 19 is (4,3), reached from (5,3) on its
            // right, so 3 * 90 = 270 degrees.
            piece(*cell, "route_half", float(side(path[i], path[i - 1]) * 90));
        }
        if (i >= kDrawn && i < kDrawn + kHinted) {
            sprite(*cell, "Hint", "hint", {0.3f, 0.3f}, kPanel.withAlpha(0.6f), 4);
            if (i + 1 < kDrawn + kHinted) {
                auto& link = sprite(*cell, "HintLink", "hint_link", {1.0f, 0.14f}, kPanel.withAlpha(0.6f), 4);
                const Vec3 toNext = world(path[i + 1]) - world(path[i]);
                link.node().setLocalPosition(toNext * 0.5f);
                // Unturned, the link lies flat; a step up, as from index 23 at (0,3) to 24 at
                // (0,4), stands it upright.
                link.node().setLocalRotation(toNext.y != 0 ? 90.f : 0.f);
            }
        }
    }
    // The tutorial hand walks the hinted cells, again and again.
    Node* hand = Node::create("Hand");
    // The offset belongs to the child, so the moves can aim the parent at cell centres.
    sprite(*hand, "HandSprite", "hand", {1.2f, 1.2f}, Color::white(), 10)
        .node()
        .setLocalPosition({0.05f, -0.5f, 0});
    hand->setPosition(world(path[kDrawn - 1]));
    auto loop = Tweens::sequence(*hand);
    // Five moves of 0.35 s and the pause of 0.4 s make a round of 2.15 s.
    for (int i = kDrawn; i < kDrawn + kHinted; ++i)
        Tweens::append(*loop, Tweens::move(*hand, world(path[size_t(i)]), 0.35f));
    loop->appendInterval(0.4f);
    loop->loops = -1;
}

void playClick() {
    // Made on the first click and reused by later ones; a clip that is not found is passed over in
    // silence.
    static AudioPlayer player;
    if (const AudioClip* clip = AudioClips::find("click")) player.play(*clip);
}

void buildUi() {
    auto& canvas = B::canvas(nullptr, "DemoCanvas", 0);
    // Sizes and offsets below are in these pixels; negative offsets lead inward from the top or
    // right edge.
    canvas.referenceResolution = {1080, 1920};
    Node& root = canvas.node();

    auto& title = B::text(root, "Title", "Zorvanta", 110, {900, 150}, kText);
    title.bold = true;
    place(title, {0.5f, 1}, {0, -60});

    auto& caption = B::text(root, "LevelText", "Level 1 - 1", 56, {700, 80}, kText.withAlpha(0.8f));
    place(caption, {0.5f, 1}, {0, -210});

    auto& earned = B::text(root, "EarnedText", "You earned\n2 hints", 44, {420, 120}, kText, TextAlign::Left);
    place(earned, {0, 0}, {40, 200});

    auto& hint = B::button(root, "HintBt", Sprite{"panel:36", {200, 200}}, {200, 170}, kPanel);
    place(hint, {1, 0}, {-40, 190});
    B::image(hint.node(), "Icon", Sprite{"bulb", {100, 100}}, {110, 110}, Color::white());
    hint.onClick.add(playClick);

    auto& sound =
        B::toggle(root, "SoundTg", Sprite{"circle", {100, 100}}, {140, 140}, Color{0.3f, 0.7f, 0.95f});
    place(sound, {0, 1}, {40, -60});
    auto& soundIcon =
        B::image(sound.node(), "Icon", Sprite{"sound_on", {100, 100}}, {90, 90}, Color::white());
    auto icon = soundIcon.handle<Ui::Image>();
    // On shows sound_off and off shows sound_on, the shape the icon is built with. Only the
    // picture changes here.
    sound.onValueChanged.add([icon](bool on) {
        if (auto* i = icon.get()) i->sprite.shape = on ? "sound_off" : "sound_on";
    });

    auto& pause =
        B::button(root, "PauseBt", Sprite{"circle", {100, 100}}, {140, 140}, Color{0.3f, 0.7f, 0.95f});
    place(pause, {1, 1}, {-40, -60});
    B::image(pause.node(), "Icon", Sprite{"pause", {100, 100}}, {90, 90}, Color::white());
    pause.onClick.add(playClick);

    // Every icon, in a strip along the bottom.
    const std::vector<std::string> icons = {"play", "video", "home", "list", "trophy", "share",
                                            "cart", "close", "lock", "tick", "star"};
    auto& strip = B::rect(root, "Icons", {1080, 90});
    B::anchor(strip, {0.5f, 0});
    strip.anchoredPosition = {0, 40};
    for (size_t i = 0; i < icons.size(); ++i) {
        auto& img = B::image(strip.node(), icons[i], Sprite{icons[i], {100, 100}}, {80, 80}, kText);
        // Eleven icons 92 apart run from -460 to 460; with half an icon, 40, at each end they take
        // 1000 of the strip's 1080.
        img.node().getComponent<Ui::RectTransform>()->anchoredPosition = {
            (float(i) - float(icons.size() - 1) * 0.5f) * 92, 0};
    }
}

} // namespace

void build() {
    Node* cameraNode = Node::create("Main Camera");
    // Lowered by 0.3, so the grid, centred on the origin, appears that much above the middle of
    // the screen.
    cameraNode->setLocalPosition({0, -0.3f, -10});
    auto* camera = cameraNode->addComponent<Camera>();
    camera->orthographicSize = 7.2f;
    camera->backgroundColor = kBackground;
    buildGrid();
    buildUi();
}

} // namespace DemoScene
