/*
 * Builds the home screen's node tree and hands the Home component pointers to the parts it works
 * with. The component is added first and its fields are filled as the parts are made;
 * Home::initialize uses them without checks, so the tree has to be complete before it runs.
 * Positions are offsets from an anchor on the parent, mostly the middle of its top or bottom edge.
 */
#include "screens/Layouts.h"

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "screens/GameMark.h"
#include "screens/LayoutKit.h"
#include "screens/home/Home.h"
#include "screens/widgets/JumpScale.h"
#include "screens/widgets/XButton.h"
#include "screens/widgets/XToggle.h"

namespace Screens::Layouts {

using Engine::Node;
using Engine::Vec2;
using Engine::Ui::RectTransform;
using Role = ThemePaint::Role;
namespace Kit = LayoutKit;
using LayoutKit::rectOf;

namespace {

// The game's mark under the title, as a taste of the game.
void illustration(Node& parent) {
    // Three cells of 146 make 438, which just fits the 440 board.
    constexpr float pitch = 146;
    auto& board = Engine::Ui::UiBuilder::rect(parent, "Board", {440, 440});
    Kit::place(board, {0.5f, 0.5f}, {0, 150});
    // Row and column 1 are the middle of the board: column 2, row 0 lands at (146, -146).
    auto at = [](const GameMark::Piece& p) { return Vec2{(p.col - 1) * pitch, (p.row - 1) * pitch}; };
    // Every cell first, then the line over them, so no cell covers a piece of the line.
    for (const auto& p : GameMark::Pieces()) {
        auto& cell =
            Engine::Ui::UiBuilder::image(board.node(), "Cell", Engine::Sprite{"cell"},
                                         Vec2{1, 1} * (pitch * GameMark::CellShare), GameMark::CellColor());
        cell.raycastTarget = false;
        rectOf(cell).anchoredPosition = at(p);
    }
    for (const auto& p : GameMark::Pieces()) {
        // A line piece fills the whole pitch, unlike the cell scaled by CellShare, so that
        // neighbouring pieces meet without a gap.
        auto& route = Engine::Ui::UiBuilder::image(board.node(), "Route", Engine::Sprite{p.art},
                                                   {pitch, pitch}, Engine::Color::white());
        route.raycastTarget = false;
        rectOf(route).anchoredPosition = at(p);
        route.node().setLocalRotation(p.angle);
    }
    // Made last so that it lies over the line. It marks the first piece, so the list of pieces
    // must not be empty.
    auto& start =
        Kit::icon(board.node(), "Start", "circle", pitch * GameMark::StartShare, Engine::Color{1, 1, 1, 1});
    rectOf(start).anchoredPosition = at(GameMark::Pieces().front());
}

// The buttons of the bottom row differ only in x, measured from the middle of the screen.
XButton& roundButton(Node& parent, const std::string& name, float x, Engine::Color color,
                     const std::string& art, const std::string& caption) {
    XButton& bt = Kit::xbutton(parent, name, {190, 190}, color, art, "", 60);
    Kit::place(rectOf(bt), {0.5f, 0}, {x, 300});
    // As wide as the gap between two buttons' middles allows for the longest caption.
    auto& label = Kit::caption(bt.node(), "Caption", caption, Kit::SmallSize, {300, 60}, Kit::Ink);
    Kit::paint(label, Role::SubText);
    Kit::place(rectOf(label), {0.5f, 0}, {0, -14});
    // With the anchor on the button's bottom edge and the pivot on the caption's top edge, the
    // caption hangs below the button: 60 high, it covers -14 to -74.
    rectOf(label).pivot = {0.5f, 1};
    return bt;
}

// The daily stage's button, left of PLAY (the two centred together): the streak and the best
// streak under it, a tick on it once today's stage is done (Home fills them in).
XButton& dailyButton(Node& root, Screens::Home& home) {
    constexpr float side = 170;
    XButton& bt = Kit::xbutton(root, "DailyBt", {side, side}, Kit::Green, "calendar", "", 60);
    // At 170 wide this spans -385 to -215, and PLAY, 560 wide at x = 105, spans -175 to 385. The
    // pair is therefore centred with a gap of 40; changing one width or x means changing the
    // other.
    Kit::place(rectOf(bt), {0.5f, 0}, {-300, 640});
    auto& streak = Kit::caption(bt.node(), "DailyStreak", "", Kit::SmallSize, {200, 50}, Kit::Ink);
    Kit::paint(streak, Role::SubText);
    Kit::place(rectOf(streak), {0.5f, 0}, {0, -14});
    rectOf(streak).pivot = {0.5f, 1};
    // A child of the streak caption, so it follows it: the streak covers -14 to -64 below the
    // button, and this starts 4 units lower, at -68.
    auto& best = Kit::caption(streak.node(), "DailyBest", "", Kit::SmallSize, {200, 50}, Kit::Ink);
    Kit::paint(best, Role::SubText);
    Kit::place(rectOf(best), {0.5f, 0}, {0, -4});
    rectOf(best).pivot = {0.5f, 1};
    auto& done = Kit::icon(bt.node(), "DailyDone", "tick", 64, Kit::Paper);
    Kit::place(rectOf(done), {1, 1}, {-12, -12});
    // Both captions are still empty here; Home::updateDaily writes them through these pointers and
    // switches the tick's node on or off.
    home.DailyStreak = &streak;
    home.DailyBest = &best;
    home.DailyDone = &done.node();
    return bt;
}

} // namespace

Engine::Ui::Text& HomeTitle(Node& root) {
    auto& title = Kit::caption(root, "Title", "Zorvanta", Kit::TitleSize, {1000, 200}, Kit::Ink, true);
    title.display = true;
    Kit::place(rectOf(title), {0.5f, 1}, {0, -220});
    auto& tagline =
        Kit::caption(title.node(), "Tagline", "One line. Every cell.", Kit::BodySize, {1000, 80}, Kit::Ink);
    // The tagline is painted by its role, while the title gets its colour from Home::updateTheme.
    // As a child of the title, the tagline also moves with it when it drops in.
    Kit::paint(tagline, Role::SubText);
    Kit::place(rectOf(tagline), {0.5f, 0}, {0, -30});
    rectOf(tagline).pivot = {0.5f, 1};
    return title;
}

Node* Home(Node* parent) {
    Node& root = Kit::canvas(parent, "Home", 0);
    auto* home = root.addComponent<Screens::Home>();

    home->_bg = &Kit::backdrop(root, "Background", Kit::Paper);

    home->_title = &HomeTitle(root);

    illustration(root);

    XButton& play = Kit::themedButton(root, "PlayBt", {560, 210}, true, "play", "PLAY");
    Kit::place(rectOf(play), {0.5f, 0}, {105, 620});
    home->PlayBt = &play;
    // The icon is looked up by name, so this relies on the themed button naming that child "Icon".
    play.node().addComponent<JumpScale>(play.node().find("Icon"));
    home->LeaderboardBt = &roundButton(root, "LeaderboardBt", -345, Kit::Blue, "trophy", "Leaderboard");
    home->ShopBt = &roundButton(root, "ShopBt", -115, Kit::Orange, "cart", "Shop");
    home->RateBt = &roundButton(root, "RateBt", 115, Kit::Pink, "star", "Rate");

    XToggle& sound = Kit::xtoggle(root, "SoundToggle", {190, 190}, Kit::Purple, "sound_on", "sound_off");
    // Fourth in the row of round buttons, which stand 230 apart at -345, -115, 115 and 345.
    Kit::place(rectOf(sound), {0.5f, 0}, {345, 300});
    auto& soundCaption = Kit::caption(sound.node(), "Caption", "Sound", Kit::SmallSize, {240, 60}, Kit::Ink);
    Kit::paint(soundCaption, Role::SubText);
    Kit::place(rectOf(soundCaption), {0.5f, 0}, {0, -14});
    rectOf(soundCaption).pivot = {0.5f, 1};
    home->SoundToggle = &sound;

    home->DailyBt = &dailyButton(root, *home);

    // The order here is the order in which the buttons rise. Home shifts each entry down and
    // animates it back up, so each needs a RectTransform, and a button left out would simply stand
    // in its place from the start.
    home->_bottomButtons = {&play.node(),          &home->DailyBt->node(), &home->LeaderboardBt->node(),
                            &home->ShopBt->node(), &home->RateBt->node(),  &sound.node()};
    return &root;
}

} // namespace Screens::Layouts
