/*
 * Holds the content's horizontal offset and writes it into the layout on every update. Page p
 * rests at -p times the viewport's width. At rest update() derives the offset from the current
 * page; during a drag or a snap the finger or the tween sets it instead. A swipe runs beginDrag(),
 * drag(), then endDrag(), which picks a page and hands over to snapTo().
 */
#include "engine/ui/PagingView.h"

#include "engine/App.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine::Ui {

namespace {
constexpr float snapSeconds = 0.25f;
constexpr float flickPixelsPerSecond = 600;
} // namespace

int PagingView::pageCount() const {
    if (laidOutPages > 0) return laidOutPages;
    return content ? static_cast<int>(content->childCount()) : 0;
}

float PagingView::pageWidth() const {
    auto* rt = node().getComponent<RectTransform>();
    return rt ? rt->size().x : 0.f;
}

float PagingView::screenToLayout(float pixels) const {
    const float scale = node().lossyScale().x;
    return scale != 0 ? pixels / scale : pixels;
}

void PagingView::placePages() {
    if (!content) return;
    auto* viewport = node().getComponent<RectTransform>();
    if (!viewport) return;
    const Vec2 size = viewport->size();
    // Skipped when the content lays out its own pages. A child without a RectTransform still uses
    // up its index, leaving a gap one page wide.
    for (size_t i = 0; laidOutPages == 0 && i < content->childCount(); ++i) {
        auto* page = content->child(i)->getComponent<RectTransform>();
        if (!page) continue;
        page->anchorMin = page->anchorMax = {0, 0.5f};
        page->pivot = {0, 0.5f};
        page->sizeDelta = size;
        page->anchoredPosition = {static_cast<float>(i) * size.x, 0};
    }
    if (auto* rt = content->getComponent<RectTransform>()) {
        rt->anchorMin = rt->anchorMax = {0, 0.5f};
        rt->pivot = {0, 0.5f};
        rt->sizeDelta = {size.x * static_cast<float>(std::max(1, pageCount())), size.y};
        rt->anchoredPosition = {_offset, 0};
    }
}

void PagingView::update() {
    // Worked out afresh each time, so the page stays aligned when the viewport's width changes.
    if (!_dragging && !_snap) _offset = -static_cast<float>(_page) * pageWidth();
    placePages();
}

void PagingView::setPage(int page, bool animate) {
    page = std::clamp(page, 0, std::max(0, pageCount() - 1));
    if (animate) {
        snapTo(page);
        return;
    }
    if (_snap) _snap->kill(false);
    _snap.reset();
    const bool changed = page != _page;
    _page = page;
    _offset = -static_cast<float>(page) * pageWidth();
    placePages();
    if (changed) onPageChanged(_page);
}

void PagingView::snapTo(int page) {
    if (_snap) _snap->kill(false);
    const bool changed = page != _page;
    _page = page;
    const float from = _offset, to = -static_cast<float>(page) * pageWidth();
    _snap = Tweens::value(node(), from, to, snapSeconds, [this](float x) { _offset = x; });
    _snap->ease = Ease::OutCubic;
    // Clearing the tween lets update() set the offset again.
    _snap->onComplete = [this] { _snap.reset(); };
    // Listeners hear of the new page as the snap starts, not when it arrives.
    if (changed) onPageChanged(_page);
}

void PagingView::beginDrag() {
    if (_snap) _snap->kill(false);
    _snap.reset();
    _dragging = true;
    // May lie between two pages when the drag interrupts a snap. drag() adds the whole distance
    // since this point, not the change since its last call.
    _dragStart = _offset;
}

void PagingView::drag(float dxPixels) {
    const float maxOffset = 0, minOffset = -static_cast<float>(std::max(0, pageCount() - 1)) * pageWidth();
    float offset = _dragStart + screenToLayout(dxPixels);
    // Past either end the page follows the finger at a third of its speed.
    if (offset > maxOffset) offset = maxOffset + (offset - maxOffset) / 3;
    // With three pages 300 wide, minOffset is -600 and an offset of -690 becomes -630.
    if (offset < minOffset) offset = minOffset + (offset - minOffset) / 3;
    _offset = offset;
}

void PagingView::endDrag(float dxPixels, float velocityPixelsPerSecond) {
    _dragging = false;
    const float width = pageWidth();
    int target = _page;
    const float moved = screenToLayout(dxPixels);
    // Distance is compared in layout units but speed in screen pixels, and either is enough. The
    // target counts from the current page, so one swipe turns at most one page.
    if (moved < -width * 0.5f || velocityPixelsPerSecond < -flickPixelsPerSecond) target = _page + 1;
    // Tested last, so a fast flick right wins over a long move left.
    if (moved > width * 0.5f || velocityPixelsPerSecond > flickPixelsPerSecond) target = _page - 1;
    snapTo(std::clamp(target, 0, std::max(0, pageCount() - 1)));
}

} // namespace Engine::Ui
