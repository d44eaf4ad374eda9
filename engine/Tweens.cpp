/*
 * Builds tweens over node and component properties and registers them with the app's tween
 * manager, which plays them from its next tick. Many are just a getter and a setter passed to
 * make; a property's start value is read when the tween begins, after its delay, not when it is
 * created. The closures hold plain references, so a component or colour target must live as long
 * as the node the tween watches.
 */
#include "engine/Tweens.h"

#include "engine/App.h"
#include "engine/Colorable.h"
#include "engine/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Tweens {

namespace {
// A tween of a value read and written through two functions.
template <typename V, typename Get, typename Set>
std::shared_ptr<Tween> make(Node& target, V to, float seconds, Get get, Set set) {
    // Shared by the two closures: the first stores the start value, the second blends from it, so
    // 2 to 10 at 0.25 gives 4.
    auto from = std::make_shared<V>();
    auto tween = std::make_shared<Tween>(
        seconds, [from, get] { *from = get(); }, [from, to, set](float t) { set(*from + (to - *from) * t); });
    tween->setTarget(&target);
    App::get().tweens().add(tween);
    return tween;
}
} // namespace

std::shared_ptr<Tween> scale(Node& node, Vec3 to, float seconds) {
    return make(
        node, to, seconds, [&node] { return node.localScale(); }, [&node](Vec3 v) { node.setLocalScale(v); });
}

std::shared_ptr<Tween> moveLocal(Node& node, Vec3 to, float seconds) {
    return make(
        node, to, seconds, [&node] { return node.localPosition(); },
        [&node](Vec3 v) { node.setLocalPosition(v); });
}

std::shared_ptr<Tween> move(Node& node, Vec3 worldTo, float seconds) {
    return make(
        node, worldTo, seconds, [&node] { return node.position(); },
        [&node](Vec3 v) { node.setPosition(v); });
}

// Blends plain degrees without seeking the shorter way: from 350 to 10 it turns back through 180.
std::shared_ptr<Tween> rotate(Node& node, float degrees, float seconds) {
    return make(
        node, degrees, seconds, [&node] { return node.localRotation(); },
        [&node](float v) { node.setLocalRotation(v); });
}

std::shared_ptr<Tween> size(Ui::RectTransform& rect, Vec2 to, float seconds) {
    return make(
        rect.node(), to, seconds, [&rect] { return rect.size(); }, [&rect](Vec2 v) { rect.setSize(v); });
}

std::shared_ptr<Tween> anchorPos(Ui::RectTransform& rect, Vec2 to, float seconds) {
    return make(
        rect.node(), to, seconds, [&rect] { return rect.anchoredPosition; },
        [&rect](Vec2 v) { rect.anchoredPosition = v; });
}

std::shared_ptr<Tween> alpha(Ui::CanvasGroup& group, float to, float seconds) {
    return make(
        group.node(), to, seconds, [&group] { return group.alpha; }, [&group](float v) { group.alpha = v; });
}

// The colour is read again at each step, so changes to its other channels during the fade survive.
std::shared_ptr<Tween> fade(Colorable& target, Node& node, float to, float seconds) {
    return make(
        node, to, seconds, [&target] { return target.color().a; },
        [&target](float a) { target.setColor(target.color().withAlpha(a)); });
}

// Blends through Color::lerp, so it builds its own closures instead of using make.
std::shared_ptr<Tween> color(Colorable& target, Node& node, Color to, float seconds) {
    auto from = std::make_shared<Color>();
    auto tween = std::make_shared<Tween>(
        seconds, [from, &target] { *from = target.color(); },
        [from, to, &target](float t) { target.setColor(Color::lerp(*from, to, t)); });
    tween->setTarget(&node);
    App::get().tweens().add(tween);
    return tween;
}

std::shared_ptr<Tween> value(Node& node, float from, float to, float seconds, std::function<void(float)> fn) {
    // With no begin function nothing is captured: the start is the given number.
    auto tween = std::make_shared<Tween>(
        seconds, nullptr, [from, to, fn = std::move(fn)](float t) { fn(from + (to - from) * t); });
    tween->setTarget(&node);
    App::get().tweens().add(tween);
    return tween;
}

std::shared_ptr<Sequence> sequence(Node& target) {
    // Append to it before the next tick: with neither length nor delay it would finish there and
    // be dropped.
    auto seq = std::make_shared<Sequence>();
    seq->setTarget(&target);
    App::get().tweens().add(seq);
    return seq;
}

void append(Sequence& sequence, const std::shared_ptr<Tween>& tween) {
    // Left in the manager, the tween would be advanced by both the manager and the sequence.
    App::get().tweens().remove(tween.get());
    sequence.append(tween);
}

// Tweens inside a sequence have left the manager, so there only the sequence's own target counts.
void killAll(Node& node, bool complete) {
    App::get().tweens().killAll(&node, complete);
}

} // namespace Engine::Tweens
