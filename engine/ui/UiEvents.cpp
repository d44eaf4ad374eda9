/*
 * Routes touches to controls and paging views, using the drawn order from UiTree::collect().
 * began() finds the front graphic under the finger, claims the finger and stores a Press under its
 * id; later phases look that record up and ignore a finger that has none. A press can hold both a
 * control and a paging view until sideways travel passes the threshold, which releases the control
 * and starts the drag.
 */
#include "engine/ui/UiEvents.h"

#include "engine/App.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PagingView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTree.h"

#include <cmath>

namespace Engine::Ui {

namespace {
// A drag longer than this (about 3 mm) is a swipe, not a tap.
float dragThreshold() {
    // At 300 dpi this is 36 pixels.
    return 0.12f * Screen::dpi();
}

// The search starts at the node itself and passes over disabled components to look further up.
template <typename T> T* ancestorWith(Node* node) {
    for (; node; node = node->parent())
        if (auto* t = node->getComponent<T>(); t && t->isActiveAndEnabled()) return t;
    return nullptr;
}

// The front-most graphic that takes a touch beginning here, or null: the world gets it then.
Graphic* takerAt(const std::vector<UiTree::Entry>& entries, Vec2 position) {
    // Entries run back to front, so the reverse walk meets the front-most first.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (!it->blocks || (it->clipped && !it->clip.contains(position))) continue;
        auto* rt = it->graphic->node().getComponent<RectTransform>();
        if (rt && rt->containsScreenPoint(position)) return it->graphic;
    }
    return nullptr;
}
} // namespace

bool UiEvents::TakesTouchAt(Vec2 position) {
    return takerAt(UiTree::collect(), position) != nullptr;
}

void UiEvents::reset() {
    _presses.clear();
}

void UiEvents::began(Input& input, int finger, Vec2 position) {
    Graphic* taker = takerAt(UiTree::collect(), position);
    if (!taker) return;
    input.claim(finger);
    Press press;
    press.start = press.last = position;
    press.lastTime = Time::time();
    Node* hit = &taker->node();
    if (auto* selectable = ancestorWith<Selectable>(hit)) {
        selectable->press();
        // Handles are kept because the press lasts beyond this call, and each use checks get() for
        // null.
        press.selectable = handleOf(selectable);
    }
    if (auto* paging = ancestorWith<PagingView>(hit)) press.paging = handleOf(paging);
    _presses[finger] = press;
}

void UiEvents::moved(Press& press, Vec2 position) {
    const double now = Time::time();
    // With no time elapsed the last velocity stays, which avoids a division by zero; 12 pixels in
    // 0.016 seconds give 750.
    if (now > press.lastTime) press.velocity = float((position.x - press.last.x) / (now - press.lastTime));
    press.last = position;
    press.lastTime = now;
    PagingView* paging = press.paging.get();
    if (!paging) return;
    const float dx = position.x - press.start.x;
    if (!press.dragging && std::abs(dx) > dragThreshold()) {
        press.dragging = true;
        // Releasing as outside clears the pressed state without a click, and emptying the handle
        // stops later moves from releasing it again.
        if (Selectable* s = press.selectable.get()) s->release(false);
        press.selectable = {};
        paging->beginDrag();
    }
    if (press.dragging) paging->drag(dx);
}

void UiEvents::ended(Press& press, Vec2 position, bool canceled) {
    // The last position is handled first, so a final jump past the threshold ends as a swipe and
    // not a click.
    moved(press, position);
    if (press.dragging) {
        if (PagingView* paging = press.paging.get())
            paging->endDrag(position.x - press.start.x, press.velocity);
        return;
    }
    if (Selectable* s = press.selectable.get()) {
        auto* rt = s->node().getComponent<RectTransform>();
        // A canceled touch still releases the control, but never as a click.
        s->release(!canceled && rt && rt->containsScreenPoint(position));
    }
}

void UiEvents::dispatch(Input& input) {
    for (const Touch& touch : input.allTouches()) {
        if (touch.phase == TouchPhase::Began) {
            began(input, touch.fingerId, touch.position);
            continue;
        }
        auto it = _presses.find(touch.fingerId);
        if (it == _presses.end()) continue;
        if (touch.phase == TouchPhase::Moved) moved(it->second, touch.position);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            ended(it->second, touch.position, touch.phase == TouchPhase::Canceled);
            _presses.erase(it);
        }
    }
}

} // namespace Engine::Ui
