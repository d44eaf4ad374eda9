// Every screen and dialog of the real program on four window shapes, checked by what its state
// report says a person sees: nothing leaves the window, no text runs into another text or an
// icon, no button lies over the grid, and short captions and numbers stay on one line. The
// screenshots and state files stay in the build folder (layout/<shape>/) for a person to look at.

#include "ProgramRun.h"
#include "engine/art/PngFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <future>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using json = Engine::Json::Value;

namespace {

struct Shape {
    const char* name;
    int width, height;
};

const Shape Shapes[] = {
    {"phone", 540, 960}, {"small-phone", 360, 640}, {"tablet", 960, 1280}, {"landscape", 1280, 720}};

struct Box {
    float x0, y0, x1, y1;
    explicit Box(const json& r)
        : x0(r[0].get<float>()), y0(r[1].get<float>()), x1(x0 + r[2].get<float>()),
          y1(y0 + r[3].get<float>()) {}
    bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// How many cells a stage has: the numbered entries of its file.
int cellCount(const std::string& stage) {
    std::ifstream in(std::string(ZORVANTA_LEVELS) + "/" + stage);
    int count = 0;
    for (const json& row : Engine::Json::Parse(in))
        for (const json& cell : row)
            count += cell.get<int>() > 0;
    return count;
}

// A finger through the whole solution of a stage.
std::string solve(const std::string& stage) {
    const int cells = cellCount(stage);
    std::string out = "down cell:1\n";
    for (int i = 2; i <= cells; ++i)
        out += "move cell:" + std::to_string(i) + "\n";
    return out + "up cell:" + std::to_string(cells) + "\n";
}

std::string swipe(const Shape& shape, bool toNextPage) {
    const float y = shape.height * 0.55f, from = shape.width * (toNextPage ? 0.85f : 0.15f);
    const float to = shape.width - from;
    std::ostringstream out;
    out << "down " << from << " " << y << "\n";
    for (int i = 1; i <= 4; ++i)
        out << "move " << from + (to - from) * i / 4 << " " << y << "\n";
    out << "up " << to << " " << y << "\nwait 1.5\n";
    return out.str();
}

// A player who has finished the first nine stages of Beginner level 1 (in a small window: only
// the progress matters): the next is stage 10, after which the rating question comes.
std::string nineStagesDone() {
    std::string script = "frames 60\ntap PlayBt\nwait 2.5\n";
    for (int n = 1; n <= 9; ++n)
        script += solve("Beginner_1_" + std::to_string(n)) + "wait 2.5\ntap ContinueBt\nwait 1.5\n";
    return script + "quit\n";
}

class Visit {
public:
    explicit Visit(std::filesystem::path folder) : _folder(std::move(folder)) {}
    // Records what is shown as NAME.json and NAME.png in the shape's folder.
    std::string operator()(const std::string& name) {
        _names.push_back(name);
        return "state " + (_folder / (name + ".json")).string() + "\nscreenshot " +
               (_folder / (name + ".png")).string() + "\n";
    }
    // Records the state of each of the next `count` frames as NAME-K.json.
    std::string frames(const std::string& name, int count) {
        std::string script;
        for (int k = 1; k <= count; ++k) {
            _frames.push_back(name + "-" + std::to_string(k));
            script += "frames 1\nstate " + (_folder / (_frames.back() + ".json")).string() + "\n";
        }
        return script;
    }
    const std::vector<std::string>& names() const { return _names; }
    const std::vector<std::string>& frameNames() const { return _frames; }

private:
    std::filesystem::path _folder;
    std::vector<std::string> _names;
    std::vector<std::string> _frames;
};

// A dialog opens or closes in half a second: fifteen frames, and two more for its last step.
constexpr int DialogFrames = 17;

// How far the tour draws the line of the 6 × 8 stage, turns and all.
constexpr int LineCells = 10;

// Every screen and dialog, and the dialogs' opening animations half-way; every frame of each
// dialog's opening and closing.
std::string tour(const Shape& shape, Visit& visit) {
    const auto opening = [&](const std::string& name) {
        return visit.frames(name + "-opens", 7) + visit(name + "-opening") +
               visit.frames(name + "-unfolds", DialogFrames - 7);
    };
    const auto closing = [&](const std::string& name) {
        return visit.frames(name + "-closes", DialogFrames);
    };
    std::string s = "frames 75\n" + visit("home");
    s += "tap LeaderboardBt\nframes 10\n" + visit("leaderboard") + "tap LeaderboardCloseBt\nwait 0.5\n";
    s += "tap ShopBt\n" + opening("shop") + "wait 0.5\n" + visit("shop");
    // Entering the game after enough played stages shows an interstitial; a free hint plays a
    // rewarded video, and its reward is told by the info dialog.
    s += "tap CloseBt\n" + closing("shop") + "wait 0.2\ntap PlayBt\nwait 4.5\n" + visit("interstitial");
    s += "tap TestAdCloseBt\nwait 1\n" + visit("game-stage-10");
    s += "tap FreehintBt\nwait 1\n" + visit("rewarded-video");
    s += "wait 4.5\ntap TestAdCloseBt\n" + visit.frames("info-opens", 36) + visit("info");
    s += "tap OKButton\n" + closing("info") + "wait 0.2\n";
    s += "tap PauseBt\n" + opening("pause") + "wait 0.5\n" + visit("pause");
    // The stage's end: the cells shrink, the level complete dialog unfolds, and the rating
    // question over it.
    s += "tap ResumeBt\n" + closing("pause") + "wait 0.2\n" + solve("Beginner_1_10");
    s += visit.frames("complete", 60) + visit("yesno-opening");
    s += "wait 1.5\n" + visit("yesno");
    s += "tap NoButton\n" + closing("yesno") + "wait 0.4\n" + visit("level-complete");
    s += "tap ShareBt\nframes 10\n" + visit("link-copied");
    s += "tap ContinueBt\n" + closing("level-complete");
    s += "wait 1.5\ntap PauseBt\nwait 1\ntap SelectLevelBt\nwait 2\n" + visit("level-select");
    s += swipe(shape, true) + visit("level-select-locked");
    s += swipe(shape, true) + swipe(shape, true) + visit("level-select-last");
    for (int back = 0; back < 3; ++back)
        s += swipe(shape, false);
    s += "tap LevelPanel1\n" + opening("stage-numbers");
    s += "wait 0.5\n" + visit("stage-numbers");
    s += "tap StageNumber1\n" + closing("stage-numbers") + "wait 2\n" + visit("game-2x2");
    s += "tap PauseBt\nwait 1\ntap SelectLevelBt\nwait 2\ntap LevelPanel2\nwait 1\ntap StageNumber2\nwait "
         "2.5\n" +
         visit("game-6x8");
    s += "down cell:1\n";
    for (int i = 2; i <= LineCells; ++i)
        s += "move cell:" + std::to_string(i) + "\n";
    s += "frames 2\n" + visit("game-line") + "up cell:" + std::to_string(LineCells) + "\n";
    s += "tap PauseBt\nwait 1\ntap HomeBt\nwait 4.5\ntap TestAdCloseBt\nwait 2.5\ntap DailyBt\nwait 4.5\n" +
         visit("game-daily");
    return s + "quit\n";
}

// The first few words of a line of a text: captions, counts and numbers, which must not wrap.
bool isShortLine(const std::string& line) {
    std::istringstream words(line);
    int count = 0;
    for (std::string w; words >> w;)
        ++count;
    return count <= 4;
}

// Lines a text is written in ("\n"), when each of them is short; 0 for prose, which may wrap.
int shortLines(const std::string& text) {
    int lines = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line); ++lines)
        if (!isShortLine(line)) return 0;
    return lines;
}

std::string describe(const json& item) {
    return item["name"].get<std::string>() +
           (item.contains("text") ? " \"" + item["text"].get<std::string>() + "\"" : "");
}

// A text laid out on a panel (a button's face, a number's cell, a dialog) keeps clear of its
// edges; one laid out beside its panel (a caption under an icon button) is not on it.
bool keepsInside(const Box& ink, const Box& layout, const Box& panel) {
    const float cx = (layout.x0 + layout.x1) / 2, cy = (layout.y0 + layout.y1) / 2;
    if (cx < panel.x0 || cx > panel.x1 || cy < panel.y0 || cy > panel.y1) return true;
    const float margin = std::max(2.f, 0.06f * std::min(panel.x1 - panel.x0, panel.y1 - panel.y0));
    return ink.x0 >= panel.x0 + margin && ink.x1 <= panel.x1 - margin && ink.y0 >= panel.y0 + margin &&
           ink.y1 <= panel.y1 - margin;
}

// Over a stage being played, every cell and the frame the camera keeps for the largest stage
// belong to the grid: a touch starting there must reach it, and no caption may cover it. A HUD
// beside the grid stands in one column on one side, not scattered over the corners.
std::vector<std::string> besideTheGrid(const json& state) {
    std::vector<std::string> found;
    const Box frame(state["grid"]["frame"]);
    struct Part {
        std::string name;
        Box box;
        bool ownsItsPlace; // a button, or a caption of its own (not the label of a button)
    };
    // The game screen's own layers: an advert over it (a layer of the overlay) covers the grid
    // on purpose.
    const auto ofTheScreen = [](const json& item) { return item["layer"].get<int>() < 10; };
    std::vector<Part> hud;
    for (const json& button : state["buttons"])
        if (ofTheScreen(button)) hud.push_back({describe(button), Box(button["rect"]), true});
    for (const json& text : state["texts"])
        if (text.contains("ink") && ofTheScreen(text))
            hud.push_back({describe(text), Box(text["ink"]), !text.contains("panel")});
    std::vector<float> besideCentres;
    size_t placed = 0;
    for (const Part& part : hud) {
        if (part.box.overlaps(frame)) found.push_back(part.name + " lies over the grid's frame");
        for (const json& cell : state["cells"])
            if (part.box.overlaps(Box(cell["rect"]))) found.push_back(part.name + " lies over a cell");
        if (!part.ownsItsPlace) continue;
        ++placed;
        const bool level = part.box.y0 < frame.y1 && frame.y0 < part.box.y1;
        if (level && (part.box.x1 <= frame.x0 || part.box.x0 >= frame.x1))
            besideCentres.push_back((part.box.x0 + part.box.x1) / 2);
    }
    if (!besideCentres.empty() && besideCentres.size() != placed)
        found.push_back("part of the HUD stands beside the grid, part above or below it");
    const auto [low, high] = std::minmax_element(besideCentres.begin(), besideCentres.end());
    if (!besideCentres.empty() && *high - *low > 2)
        found.push_back("the HUD beside the grid is not one column");
    return found;
}

// The least height of a short word's letters, in pixels, that reads without effort ("AdMob" drawn
// at 14 pixels).
constexpr float MinimumInk = 10;

// A notice over a dialog (the "Link copied" of sharing) keeps clear of the dialog's panel.
std::vector<std::string> clearOfTheDialog(const json& state, const std::string& noticeName) {
    std::vector<std::string> found;
    const json* notice = nullptr;
    for (const json& text : state["texts"])
        if (text["name"] == noticeName) notice = &text;
    if (!notice) return {noticeName + " is not shown"};
    std::set<std::string> panels; // each once, though many texts stand on it
    for (const json& text : state["texts"])
        if (text.contains("panel") && text["layer"] < (*notice)["layer"] &&
            Box(text["panel"]).overlaps(Box((*notice)["rect"])) && panels.insert(text["panel"].dump()).second)
            found.push_back(noticeName + " lies over the panel of " + describe(text));
    return found;
}

// A button's icon and the label beside it stand together in the button's middle.
std::vector<std::string> offCentre(const json& state) {
    std::vector<std::string> found;
    const auto within = [](const Box& inner, const Box& outer) {
        const float cx = (inner.x0 + inner.x1) / 2, cy = (inner.y0 + inner.y1) / 2;
        return cx > outer.x0 && cx < outer.x1 && cy > outer.y0 && cy < outer.y1;
    };
    for (const json& button : state["buttons"]) {
        const Box face(button["rect"]);
        for (const json& icon : state["icons"]) {
            if (icon["name"] != "Icon" || icon["layer"] != button["layer"] ||
                !within(Box(icon["rect"]), face))
                continue;
            for (const json& label : state["texts"]) {
                if (label["name"] != "Label" || label["layer"] != button["layer"] || !label.contains("ink") ||
                    !within(Box(label["ink"]), face))
                    continue;
                const Box a(icon["rect"]), b(label["ink"]);
                const float middle = (std::min(a.x0, b.x0) + std::max(a.x1, b.x1)) / 2;
                if (std::abs(middle - (face.x0 + face.x1) / 2) > 0.04f * (face.x1 - face.x0))
                    found.push_back(describe(label) + " and its icon stand off the middle of " +
                                    describe(button));
            }
        }
    }
    return found;
}

// What a person would see as broken on one screen. While a dialog unfolds, its texts are cut at
// the panel's edges, so only a settled screen is held to the panel margins.
std::vector<std::string> faults(const json& state, bool settled) {
    std::vector<std::string> found;
    const Box window(json::array({0, 0, state["screen"][0], state["screen"][1]}));
    const auto inside = [&](const Box& b) {
        return b.x0 >= window.x0 - 0.5f && b.y0 >= window.y0 - 0.5f && b.x1 <= window.x1 + 0.5f &&
               b.y1 <= window.y1 + 0.5f;
    };
    for (const json& text : state["texts"]) {
        if (!text.contains("ink")) {
            found.push_back(describe(text) + ": no drawn extent reported");
            continue;
        }
        if (!inside(Box(text["ink"]))) found.push_back(describe(text) + " leaves the window");
        if (settled && text.contains("panel") &&
            !keepsInside(Box(text["ink"]), Box(text["rect"]), Box(text["panel"])))
            found.push_back(describe(text) + " runs to the edge of its panel");
        const int expected = shortLines(text["text"]);
        if (expected && text["lines"] != expected)
            found.push_back(describe(text) + " is drawn on " + text["lines"].dump() + " lines");
    }
    for (const json& button : state["buttons"])
        if (!inside(Box(button["rect"]))) found.push_back(describe(button) + " leaves the window");

    // A dialog takes ten layers from its own first one; what a dialog draws over the screen
    // behind it is no clash, nor is what is drawn over a veil with what the veil dims.
    const auto together = [](const json& a, const json& b) {
        return a["layer"].get<int>() / 10 == b["layer"].get<int>() / 10 &&
               a.value("dimmed", false) == b.value("dimmed", false);
    };
    const json& texts = state["texts"];
    for (size_t i = 0; i < texts.size(); ++i) {
        if (!texts[i].contains("ink") || Box(texts[i]["ink"]).empty()) continue;
        const Box a(texts[i]["ink"]);
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (texts[j].contains("ink") && together(texts[i], texts[j]) && a.overlaps(Box(texts[j]["ink"])))
                found.push_back(describe(texts[i]) + " overlaps " + describe(texts[j]));
        for (const json& icon : state["icons"])
            if (together(texts[i], icon) && a.overlaps(Box(icon["rect"])))
                found.push_back(describe(texts[i]) + " overlaps icon " + describe(icon));
    }

    // The banner names the network that served it, in letters a person can read.
    for (const json& text : state["texts"])
        if (text["name"] == "TestBannerNetwork" && Box(text["ink"]).y1 - Box(text["ink"]).y0 < MinimumInk)
            found.push_back(describe(text) + " is too small to read");

    // A banner advert takes its strip: nothing of the screen or its dialogs lies under it.
    for (const json& banner : state["buttons"]) {
        if (banner["name"] != "TestBannerBt") continue;
        const Box strip(banner["rect"]);
        for (const char* list : {"buttons", "texts"})
            for (const json& item : state[list])
                if (item["layer"] < banner["layer"] && strip.overlaps(Box(item.value("ink", item["rect"]))))
                    found.push_back(describe(item) + " lies under the banner");
    }
    if (settled) {
        const std::vector<std::string> centred = offCentre(state);
        found.insert(found.end(), centred.begin(), centred.end());
    }
    if (state.contains("grid") && state["dialogs"].empty()) {
        const std::vector<std::string> hud = besideTheGrid(state);
        found.insert(found.end(), hud.begin(), hud.end());
    }
    return found;
}

// While a dialog's panel changes size, nothing drawn on it shows beyond it.
std::vector<std::string> outsideThePanel(const json& state) {
    std::vector<std::string> found;
    for (const char* list : {"icons", "texts"})
        for (const json& item : state[list]) {
            if (!item.contains("panel") || item["layer"].get<int>() < 10) continue;
            const Box drawn(item.value("ink", item["rect"])), panel(item["panel"]);
            if (drawn.empty()) continue;
            if (drawn.x0 < panel.x0 - 1 || drawn.y0 < panel.y0 - 1 || drawn.x1 > panel.x1 + 1 ||
                drawn.y1 > panel.y1 + 1)
                found.push_back(describe(item) + " at " + item.value("ink", item["rect"]).dump() +
                                " is drawn outside its panel " + item["panel"].dump());
        }
    return found;
}

// Over a dialog's veil, the screen below is dimmed whole: no part of its HUD (outside the
// dialog's panel and the banner, which is the network's own and above everything) keeps a
// pixel brighter than half of white.
std::vector<std::string> brightBelowTheVeil(const json& state, const Engine::PixelImage& shot) {
    std::vector<Box> above; // what the dialogs and the banner draw over the screen, and their edges
    for (const json& text : state["texts"])
        if (text["layer"].get<int>() >= 10 && text.contains("panel")) above.emplace_back(text["panel"]);
    for (const json& button : state["buttons"])
        if (button["name"] == "TestBannerBt") above.emplace_back(button["rect"]);
    std::vector<std::string> found;
    for (const char* list : {"buttons", "texts", "icons"})
        for (const json& item : state[list]) {
            const Box box(item.value("ink", item["rect"]));
            const auto under = [&](Box b) {
                b.x0 -= 1, b.y0 -= 1, b.x1 += 1, b.y1 += 1;
                return b.overlaps(box);
            };
            if (item["layer"].get<int>() >= 10 || std::any_of(above.begin(), above.end(), under)) continue;
            int brightest = 0;
            for (int y = std::max(0, int(box.y0)); y < std::min(shot.height, int(box.y1)); ++y)
                for (int x = std::max(0, int(box.x0)); x < std::min(shot.width, int(box.x1)); ++x) {
                    const uint8_t* p = shot.rgba.data() + (size_t(y) * size_t(shot.width) + size_t(x)) * 4;
                    brightest = std::max(brightest, (p[0] * 299 + p[1] * 587 + p[2] * 114) / 1000);
                }
            if (brightest > 128)
                found.push_back(describe(item) + " stays bright (" + std::to_string(brightest) +
                                ") over the veil");
        }
    return found;
}

// The line reads as one stroke: every pixel on the way from a cell's centre to the next one's is
// the colour of the line at the start cell's centre.
std::vector<std::string> breaksInTheLine(const json& state, const Engine::PixelImage& shot) {
    std::map<int, Box> cells;
    for (const json& cell : state["cells"])
        if (cell["drawn"].get<bool>()) cells.emplace(cell["order"].get<int>(), Box(cell["rect"]));
    if (cells.size() != size_t(LineCells))
        return {"the line holds " + std::to_string(cells.size()) + " cells"};
    const auto pixel = [&](int x, int y) {
        return shot.rgba.data() + (size_t(y) * size_t(shot.width) + size_t(x)) * 4;
    };
    const auto centre = [](const Box& b) {
        return std::pair{int((b.x0 + b.x1) / 2), int((b.y0 + b.y1) / 2)};
    };
    const auto [x0, y0] = centre(cells.at(1));
    const uint8_t* stroke = pixel(x0, y0);
    std::vector<std::string> found;
    for (int order = 1; order < LineCells; ++order) {
        auto [x, y] = centre(cells.at(order));
        const auto [toX, toY] = centre(cells.at(order + 1));
        for (;; x += (toX > x) - (toX < x), y += (toY > y) - (toY < y)) {
            const uint8_t* p = pixel(x, y);
            if (std::abs(p[0] - stroke[0]) + std::abs(p[1] - stroke[1]) + std::abs(p[2] - stroke[2]) > 12) {
                found.push_back("the line between cells " + std::to_string(order) + " and " +
                                std::to_string(order + 1) + " breaks at (" + std::to_string(x) + ", " +
                                std::to_string(y) + ")");
                break;
            }
            if (x == toX && y == toY) break;
        }
    }
    return found;
}

// How a pixel's colour stands against another, as the contrast ratio of their luminance.
double contrast(const uint8_t* a, const uint8_t* b) {
    const auto luminance = [](const uint8_t* p) {
        const auto linear = [](uint8_t c) {
            const double v = c / 255.0;
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(p[0]) + 0.7152 * linear(p[1]) + 0.0722 * linear(p[2]);
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The stage numbers are for fingers: each a target of 44 × 44 pixels or more with digits 14
// pixels high or more; a locked one shows its lock, its number standing 3:1 or more against its
// face; a window wider than tall spreads them across most of its width.
std::vector<std::string> pickerFaults(const json& state, const Engine::PixelImage& shot) {
    std::vector<std::string> found;
    const auto pixel = [&](float x, float y) {
        return shot.rgba.data() + (size_t(y) * size_t(shot.width) + size_t(x)) * 4;
    };
    float left = 1e9f, right = -1e9f;
    int cells = 0;
    for (const json& button : state["buttons"]) {
        if (button["name"].get<std::string>().rfind("StageNumber", 0) != 0) continue;
        const Box face(button["rect"]);
        if (face.x1 - face.x0 < 2) continue; // at a page's edge, mostly off it
        ++cells;
        left = std::min(left, face.x0), right = std::max(right, face.x1);
        if (face.x1 - face.x0 < 44 || face.y1 - face.y0 < 44)
            found.push_back(describe(button) + " is smaller than a fingertip: " + button["rect"].dump());
        const auto onFace = [&](const json& item, const char* name) {
            const Box b(item.value("ink", item["rect"]));
            const float cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
            return item["name"] == name && cx > face.x0 && cx < face.x1 && cy > face.y0 && cy < face.y1;
        };
        for (const json& text : state["texts"]) {
            if (!onFace(text, "Number") || !text.contains("ink")) continue;
            const Box ink(text["ink"]);
            if (ink.y1 - ink.y0 < 14) found.push_back(describe(text) + "'s digits are under 14 pixels high");
            if (button["enabled"].get<bool>()) continue;
            double best = 1;
            const uint8_t* back = pixel(face.x0 + (face.x1 - face.x0) * 0.12f, (face.y0 + face.y1) / 2);
            for (float y = ink.y0; y < ink.y1; ++y)
                for (float x = ink.x0; x < ink.x1; ++x)
                    best = std::max(best, contrast(pixel(x, y), back));
            if (best < 3) found.push_back(describe(text) + " stands only " + std::to_string(best) + ":1");
        }
        if (!button["enabled"].get<bool>() &&
            std::none_of(state["icons"].begin(), state["icons"].end(),
                         [&](const json& icon) { return onFace(icon, "Lock"); }))
            found.push_back(describe(button) + " is locked without a lock");
    }
    if (cells == 0) found.push_back("no stage number is shown");
    const float width = state["screen"][0].get<float>();
    if (width > state["screen"][1].get<float>() && right - left < 0.7f * width)
        found.push_back("the numbers take " + std::to_string(int(right - left)) + " of " +
                        std::to_string(int(width)) + " pixels across");
    return found;
}

json read(const std::filesystem::path& file) {
    std::ifstream in(file);
    return Engine::Json::Parse(in);
}

bool showsText(const json& state, const std::string& text) {
    return std::any_of(state["texts"].begin(), state["texts"].end(),
                       [&](const json& t) { return t["name"] == text; });
}

// The scene and dialogs each visit expects, so a tour that went astray fails as such.
std::string where(const json& state) {
    std::string at = state["scene"].get<std::string>();
    for (const json& dialog : state["dialogs"])
        at += "+" + dialog.get<std::string>();
    return at;
}

const std::map<std::string, std::string> Expected = {
    {"home", "Home"},
    {"leaderboard", "Home"},
    {"shop-opening", "Home+Shop"},
    {"shop", "Home+Shop"},
    {"interstitial", "Game"},
    {"game-stage-10", "Game"},
    {"rewarded-video", "Game"},
    {"info", "Game+Info"},
    {"pause-opening", "Game+Pause"},
    {"pause", "Game+Pause"},
    {"yesno-opening", "Game+LevelComplete+YesNo"},
    {"yesno", "Game+LevelComplete+YesNo"},
    {"level-complete", "Game+LevelComplete"},
    {"link-copied", "Game+LevelComplete"},
    {"level-select", "LevelSelect"},
    {"level-select-locked", "LevelSelect"},
    {"level-select-last", "LevelSelect"},
    {"stage-numbers-opening", "LevelSelect+StageNumberSelect"},
    {"stage-numbers", "LevelSelect+StageNumberSelect"},
    {"game-2x2", "Game"},
    {"game-6x8", "Game"},
    {"game-daily", "Game"},
    {"game-line", "Game"},
};

// Settings under which no ad network fills: the player of the preparation run sees no advert
// on the way to stage 10 (the tour itself runs with the shipped settings, adverts and all).
std::string withoutAds(const ProgramRun& run) {
    const auto file = run.file("no-ads.json");
    std::ofstream(file) << R"({"AdmobFill": "never", "ApplovinFill": "never"})";
    return " --settings " + file.string();
}

TEST(Layout, EveryScreenAndDialogIsCleanOnEveryWindowShape) {
    ProgramRun prepared("layout-prepare");
    ASSERT_EQ(prepared.run(nineStagesDone(), "--window 180x320" + withoutAds(prepared)), 0)
        << prepared.errors();

    struct Run {
        Shape shape;
        std::filesystem::path folder;
        std::unique_ptr<ProgramRun> program;
        std::unique_ptr<Visit> visit;
        std::future<int> exit;
    };
    std::vector<Run> runs;
    for (const Shape& shape : Shapes) {
        Run run{shape,
                std::filesystem::path(LAYOUT_SHOTS) / shape.name,
                std::make_unique<ProgramRun>(std::string("layout-") + shape.name),
                nullptr,
                {}};
        std::filesystem::remove_all(run.folder);
        std::filesystem::create_directories(run.folder);
        std::filesystem::remove_all(run.program->file("data"));
        std::filesystem::copy(prepared.file("data"), run.program->file("data"),
                              std::filesystem::copy_options::recursive);
        run.visit = std::make_unique<Visit>(run.folder);
        const std::string script = tour(shape, *run.visit);
        const std::string window =
            "--window " + std::to_string(shape.width) + "x" + std::to_string(shape.height);
        ProgramRun* program = run.program.get();
        run.exit = std::async(std::launch::async,
                              [program, script, window] { return program->run(script, window); });
        runs.push_back(std::move(run));
    }
    for (Run& run : runs) {
        SCOPED_TRACE(run.shape.name);
        ASSERT_EQ(run.exit.get(), 0) << run.program->errors();
        for (const std::string& name : run.visit->names()) {
            const json state = read(run.folder / (name + ".json"));
            EXPECT_EQ(where(state), Expected.at(name)) << name;
            if (name == "level-select-locked") {
                // The lock reads clearly: its message over the mode's levels, dimmed under it.
                EXPECT_TRUE(showsText(state, "Content")) << state["texts"].dump();
                for (const json& text : state["texts"])
                    if (text["name"] == "LevelName") EXPECT_TRUE(text.value("dimmed", false)) << text.dump();
                EXPECT_TRUE(showsText(state, "LevelName")) << state["texts"].dump();
            }
            // Past the last page there is nothing more to swipe to.
            if (name.rfind("level-select", 0) == 0)
                EXPECT_EQ(showsText(state, "SwipeHint"), name != "level-select-last") << name;
            if (name == "link-copied")
                for (const std::string& fault : clearOfTheDialog(state, "NoticeText"))
                    ADD_FAILURE() << run.shape.name << " " << name << ": " << fault;
            const bool settled = name.find("-opening") == std::string::npos;
            for (const std::string& fault : faults(state, settled))
                ADD_FAILURE() << run.shape.name << " " << name << ": " << fault;
            if (name == "stage-numbers")
                for (const std::string& fault :
                     pickerFaults(state, Engine::PngFile::read(run.folder / (name + ".png"))))
                    ADD_FAILURE() << run.shape.name << " " << name << ": " << fault;
            if (name == "game-line")
                for (const std::string& fault :
                     breaksInTheLine(state, Engine::PngFile::read(run.folder / (name + ".png"))))
                    ADD_FAILURE() << run.shape.name << " " << name << ": " << fault;
            if (settled && !state["dialogs"].empty())
                for (const std::string& fault :
                     brightBelowTheVeil(state, Engine::PngFile::read(run.folder / (name + ".png"))))
                    ADD_FAILURE() << run.shape.name << " " << name << ": " << fault;
        }
        for (const std::string& name : run.visit->frameNames())
            for (const std::string& fault : outsideThePanel(read(run.folder / (name + ".json"))))
                ADD_FAILURE() << run.shape.name << " " << name << ": " << fault;
    }
}

} // namespace
