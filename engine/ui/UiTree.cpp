/*
 * Builds the frame's list of graphics in two stages. Each root canvas is first laid out from the
 * top down, then walked to gather its graphics with the alpha, touch blocking and clip passed down
 * from the nodes above. A nested canvas met on the walk is queued as a layer of its own, and the
 * finished layers are sorted and joined. Layout has to come first, because the walk reads the
 * rectangles of masks.
 */
#include "engine/ui/UiTree.h"

#include "engine/App.h"
#include "engine/Node.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine::Ui {

namespace {

struct Inherited {
    float alpha = 1;
    bool blocks = true;
    bool clipped = false;
    Rect clip;
};

Rect intersect(const Rect& a, const Rect& b) {
    // Rectangles that do not meet give a zero size, not a negative one: spans 0 to 10 and 20 to 25
    // give x0 = 20, x1 = 10 and a width of 0.
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// The state is a copy, so what a node adds reaches its own subtree and not its siblings.
Inherited apply(Inherited state, const Node& node) {
    if (auto* group = node.getComponent<CanvasGroup>()) {
        state.alpha *= group->alpha;
        state.blocks = state.blocks && group->blocksRaycasts;
    }
    if (node.getComponent<RectMask>()) {
        if (auto* rt = node.getComponent<RectTransform>()) {
            const Rect r = rt->screenRect();
            state.clip = state.clipped ? intersect(state.clip, r) : r;
            state.clipped = true;
        }
    }
    return state;
}

void layoutChildren(Node& node, const Rect& rect) {
    for (const auto& child : node.children()) {
        if (!child->activeSelf()) continue;
        if (auto* rt = child->getComponent<RectTransform>()) {
            rt->layout(rect);
            layoutChildren(*child, rt->rect());
        } else {
            layoutChildren(*child, rect);
        }
    }
}

void layoutRoot(Canvas& canvas) {
    Node& node = canvas.node();
    const float scale = canvas.scaleFactor();
    const float used = canvas.usedHeight();
    // In reference units: 1080 pixels across at scale 2 give a width of 540, which the node's own
    // scale brings back to 1080.
    const Rect screen{0, 0, static_cast<float>(Screen::width()) / scale, used / scale};
    node.setLocalScale({scale, scale, 1});
    node.setPosition({0, 0, 0});
    if (auto* rt = node.getComponent<RectTransform>()) {
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->anchoredPosition = {0, 0};
        rt->sizeDelta = {screen.w, screen.h};
        // Placed in screen pixels: above the bottom inset.
        rt->layout({0, static_cast<float>(Screen::height()) - used, screen.w, screen.h});
    }
    layoutChildren(node, screen);
}

struct Layer {
    Canvas* canvas;
    Inherited inherited;
    size_t treeOrder;
};

// Graphics of one canvas in draw order; nested canvases become layers of their own.
void walk(Node& node, Inherited state, bool isLayerRoot, std::vector<UiTree::Entry>& out,
          std::vector<Layer>& layers) {
    if (!node.activeSelf()) return;
    if (!isLayerRoot) {
        if (auto* canvas = node.getComponent<Canvas>(); canvas && canvas->isActiveAndEnabled()) {
            // Queued with the state from above it; its own group and mask are applied once, when
            // it is walked as a layer root.
            layers.push_back({canvas, state, 0});
            return;
        }
    }
    state = apply(state, node);
    node.forEachComponent<Graphic>([&](Graphic& graphic) {
        if (graphic.isActiveAndEnabled())
            out.push_back(
                {&graphic, state.alpha, state.blocks && graphic.raycastTarget, state.clipped, state.clip});
    });
    for (const auto& child : node.children())
        walk(*child, state, false, out, layers);
}

} // namespace

std::vector<UiTree::Entry> UiTree::collect() {
    std::vector<Layer> layers;
    for (Canvas* canvas : Canvas::live()) {
        if (!canvas->isRoot() || canvas->node().isDestroying()) continue;
        layoutRoot(*canvas);
        layers.push_back({canvas, {}, 0});
    }
    // Nested layers are found while walking, so walk layer by layer, then order them.
    std::vector<std::pair<Layer, std::vector<Entry>>> drawn;
    // walk appends to layers during this loop, so the size is read again each round and the layer
    // is copied out: a reference could dangle when the vector grows.
    for (size_t i = 0; i < layers.size(); ++i) {
        std::vector<Entry> entries;
        const Layer layer = layers[i];
        walk(layer.canvas->node(), layer.inherited, true, entries, layers);
        drawn.push_back({layer, std::move(entries)});
        drawn.back().first.treeOrder = i;
    }
    // Stable, so layers of equal order stay as they were found: 5, 0, 5 becomes 0, the first 5,
    // the second 5.
    std::stable_sort(drawn.begin(), drawn.end(), [](const auto& a, const auto& b) {
        return a.first.canvas->sortingOrder < b.first.canvas->sortingOrder;
    });
    std::vector<Entry> all;
    for (auto& [layer, entries] : drawn)
        for (Entry& entry : entries) {
            entry.layer = layer.canvas->sortingOrder;
            all.push_back(entry);
        }
    return all;
}

} // namespace Engine::Ui
