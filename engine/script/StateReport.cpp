#include "engine/script/StateReport.h"

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTree.h"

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

// Seen by a person: on the screen and not clipped away (the other pages of a paging view).
bool visible(const Ui::UiTree::Entry& entry, const Rect& rect, Vec2 screen) {
    return overlaps(rect, {0, 0, screen.x, screen.y}) && (!entry.clipped || overlaps(rect, entry.clip));
}
} // namespace

Engine::Json::Value StateReport::collect(App& app) {
    const Vec2 screen = app.backend().screenSize();
    Engine::Json::Value state;
    state["frame"] = Time::frameCount();
    state["time"] = Time::time();
    state["screen"] = {screen.x, screen.y};
    state["scene"] = app.activeScene().name();
    Engine::Json::Value controls = Engine::Json::Value::array(), texts = Engine::Json::Value::array();
    std::set<const Node*> seen;
    for (const Ui::UiTree::Entry& entry : Ui::UiTree::collect()) {
        const Node& node = entry.graphic->node();
        const auto* rt = node.getComponent<Ui::RectTransform>();
        if (!rt || entry.alpha <= 0) continue;
        const Rect onScreen = rt->screenRect();
        if (!visible(entry, onScreen, screen)) continue;
        const Engine::Json::Value rect = topLeftRect(onScreen, screen.y);
        if (const auto* text = dynamic_cast<const Ui::Text*>(entry.graphic); text && !text->text.empty())
            texts.push_back({{"name", node.name()}, {"text", text->text}, {"rect", rect}});
        const auto* control = node.getComponent<Ui::Selectable>();
        if (!control || !seen.insert(&node).second) continue;
        Engine::Json::Value item = {{"name", node.name()},
                                    {"kind", "button"},
                                    {"enabled", control->interactable && control->acceptsInput()},
                                    {"rect", rect}};
        if (const auto* toggle = dynamic_cast<const Ui::Toggle*>(control)) {
            item["kind"] = "toggle";
            item["isOn"] = toggle->isOn();
        }
        controls.push_back(std::move(item));
    }
    state["buttons"] = std::move(controls);
    state["texts"] = std::move(texts);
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
