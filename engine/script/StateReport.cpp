#include "engine/script/StateReport.h"

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <set>

namespace Engine {

std::map<int, StateReport::Reporter>& StateReport::reporters() {
    static std::map<int, Reporter> all;
    return all;
}

int StateReport::add(Reporter reporter) {
    reporters()[_nextId] = std::move(reporter);
    return _nextId++;
}

void StateReport::remove(int id) {
    reporters().erase(id);
}

Engine::Json::Value StateReport::topLeftRect(const Rect& r, float screenHeight) {
    return {r.x, screenHeight - (r.y + r.h), r.w, r.h};
}

namespace {

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool containsRect(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

Rect intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

Json::Value json(const Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

// What the draw command of a graphic covers, in window pixels from the top-left, cut to its clip.
Rect drawnBox(const DrawCommand& c) {
    const Rect box{c.center.x - c.size.x / 2, c.center.y - c.size.y / 2, c.size.x, c.size.y};
    return c.clipped ? intersect(box, c.clip) : box;
}

// A panel at least this opaque over something dims it.
constexpr float VeilAlpha = 0.3f;

bool isPanel(const DrawCommand& c) {
    return c.kind == DrawCommand::Kind::Rect || c.shape.rfind("panel", 0) == 0;
}

// Something a person could see, reported with the order it is drawn in and the window pixels
// it covers, so that what is drawn over it later can hide it.
struct Seen {
    size_t order;
    Rect area; // top-left origin
    std::string list;
    Json::Value item;
};

class Survey {
public:
    explicit Survey(App& app) : _app(app), _screen(app.backend().screenSize()) {}

    void look(const Ui::UiTree::Entry& entry, size_t order) {
        const Node& node = entry.graphic->node();
        const auto* rt = node.getComponent<Ui::RectTransform>();
        if (!rt || entry.alpha <= 0) return;
        const Rect onScreen = rt->screenRect();
        if (!visible(entry, onScreen)) return;
        const std::optional<DrawCommand> drawn = Renderer::uiCommand(entry);
        const Rect rect = topLeft(onScreen);
        if (drawn && isPanel(*drawn) && drawn->color.a >= 0.99f) _covers.push_back({order, drawnBox(*drawn)});
        if (drawn && isPanel(*drawn) && drawn->color.a >= VeilAlpha && drawn->color.a < 0.99f)
            _veils.push_back({order, drawnBox(*drawn)});
        if (const auto* text = dynamic_cast<const Ui::Text*>(entry.graphic); text && !text->text.empty())
            lookAtText(*text, rect, drawn, entry.layer, order);
        else if (drawn && drawn->kind == DrawCommand::Kind::Sprite && !isPanel(*drawn))
            lookAtIcon(node, *drawn, entry.layer, order);
        const auto* control = node.getComponent<Ui::Selectable>();
        if (!control || !_controls.insert(&node).second) return;
        Json::Value item = {{"name", node.name()},
                            {"kind", "button"},
                            {"enabled", control->interactable && control->acceptsInput()},
                            {"rect", json(rect)},
                            {"layer", entry.layer}};
        if (const auto* toggle = dynamic_cast<const Ui::Toggle*>(control)) {
            item["kind"] = "toggle";
            item["isOn"] = toggle->isOn();
        }
        add(order, entry.clipped ? intersect(rect, topLeft(entry.clip)) : rect, "buttons", std::move(item));
    }

    // Every list of what is seen, leaving out what an opaque panel drawn later covers whole and
    // marking what a translucent one (a veil) dims.
    void report(Json::Value& state) const {
        for (const char* list : {"buttons", "texts", "icons"})
            state[list] = Json::Value::array();
        for (const Seen& seen : _seen) {
            if (covered(seen, _covers)) continue;
            Json::Value item = seen.item;
            if (covered(seen, _veils)) item["dimmed"] = true;
            state[seen.list].push_back(std::move(item));
        }
    }

private:
    struct Cover {
        size_t order;
        Rect area;
    };

    Rect topLeft(const Rect& r) const { return {r.x, _screen.y - (r.y + r.h), r.w, r.h}; }

    // On the screen and not clipped away (the other pages of a paging view, a folded panel).
    bool visible(const Ui::UiTree::Entry& entry, const Rect& rect) const {
        const bool clippedAway =
            entry.clipped && (entry.clip.w <= 0 || entry.clip.h <= 0 || !overlaps(rect, entry.clip));
        return overlaps(rect, {0, 0, _screen.x, _screen.y}) && !clippedAway;
    }

    void lookAtIcon(const Node& node, const DrawCommand& drawn, int layer, size_t order) {
        Json::Value item = {
            {"name", node.name()}, {"art", drawn.shape}, {"rect", json(drawnBox(drawn))}, {"layer", layer}};
        if (const Node* panel = panelUnder(node)) item["panel"] = panelBox(*panel);
        add(order, drawnBox(drawn), "icons", std::move(item));
    }

    // Where a panel is drawn; one turned inside out (a negative size) draws nothing.
    Json::Value panelBox(const Node& panel) const {
        const auto& rt = *panel.getComponent<Ui::RectTransform>();
        Rect box = topLeft(rt.screenRect());
        if (rt.rect().w < 0 || rt.rect().h < 0) box.w = box.h = 0;
        return json(box);
    }

    // A text with its layout rectangle and, where the backend lays text out, the box its lines
    // take and how many lines that is.
    void lookAtText(const Ui::Text& text, const Rect& rect, const std::optional<DrawCommand>& drawn,
                    int layer, size_t order) {
        Json::Value item = {
            {"name", text.node().name()}, {"text", text.text}, {"rect", json(rect)}, {"layer", layer}};
        if (const Node* panel = panelUnder(text.node())) item["panel"] = panelBox(*panel);
        Rect area = rect;
        if (drawn)
            if (const std::optional<TextExtent> extent = _app.backend().measureText(*drawn)) {
                area = drawn->clipped ? intersect(extent->box, drawn->clip) : extent->box;
                // Letters all clipped away (on another page of a paging view) are not seen.
                if (area.w <= 0 || area.h <= 0) return;
                item["ink"] = json(area);
                item["lines"] = extent->lines;
            }
        add(order, area, "texts", std::move(item));
    }

    // The nearest panel a text is drawn on: an ancestor that draws a plain or rounded rectangle.
    static const Node* panelUnder(const Node& node) {
        for (const Node* up = node.parent(); up; up = up->parent()) {
            const auto* image = up->getComponent<Ui::Image>();
            if (image && !image->invisible && up->getComponent<Ui::RectTransform>() &&
                (image->sprite.empty() || image->sprite.shape.rfind("panel", 0) == 0))
                return up;
        }
        return nullptr;
    }

    void add(size_t order, const Rect& area, const char* list, Json::Value item) {
        _seen.push_back({order, area, list, std::move(item)});
    }

    static bool covered(const Seen& seen, const std::vector<Cover>& covers) {
        return std::any_of(covers.begin(), covers.end(), [&](const Cover& c) {
            return c.order > seen.order && containsRect(c.area, seen.area);
        });
    }

    App& _app;
    Vec2 _screen;
    std::vector<Seen> _seen;
    std::vector<Cover> _covers;
    std::vector<Cover> _veils;
    std::set<const Node*> _controls;
};

} // namespace

Engine::Json::Value StateReport::collect(App& app) {
    const Vec2 screen = app.backend().screenSize();
    Engine::Json::Value state;
    state["frame"] = Time::frameCount();
    state["time"] = Time::time();
    state["screen"] = {screen.x, screen.y};
    state["scene"] = app.activeScene().name();
    Survey survey(app);
    size_t order = 0;
    for (const Ui::UiTree::Entry& entry : Ui::UiTree::collect())
        survey.look(entry, order++);
    survey.report(state);
    // A reporter that fails leaves its part out; the rest of the state is still worth having.
    for (const auto& [id, reporter] : reporters()) {
        try {
            reporter(state);
        } catch (const std::exception& e) {
            Log::error(std::string("state reporter failed: ") + e.what());
        }
    }
    return state;
}

} // namespace Engine
