/*
 * Lays the cells out anew on each update from the viewport's current size, so a resized window or
 * a changed number of children needs no notice. An update fits the grid, places the cells, reports
 * the page count, and then settles which page is shown. ShowCell only notes an index, which waits
 * until an update finds a viewport wide enough for a cell.
 */
#include "screens/stagenumber/StageNumberPages.h"

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/PagingView.h"
#include "engine/ui/RectTransform.h"
#include "screens/LayoutKit.h"

#include <algorithm>
#include <cmath>

namespace Screens {

using Engine::Ui::RectTransform;

namespace {
constexpr float DotSize = 22;
constexpr float DotPitch = 46;
} // namespace

void StageNumberPages::ShowCell(int index) {
    _pendingCell = index;
}

StageNumberPages::Grid StageNumberPages::fit() const {
    const Engine::Vec2 view = _layout.paging->node().getComponent<RectTransform>()->size();
    const auto across = [&](float room, float cell) {
        // A row of n cells has n - 1 gaps, so one spacing is added to the room before dividing.
        // For a room of 1000, cells of 156 and a spacing of 24, 1024 / 180 gives 5 cells, which
        // take 876.
        return static_cast<int>(std::floor((room + _layout.spacing) / (cell + _layout.spacing)));
    };
    Grid grid;
    // At least one column and one row keep perPage above zero, since the page sums divide by it.
    grid.columns = std::clamp(across(view.x, _layout.cellSize.x), 1, _layout.maxColumns);
    // Wide rows go by fives, so the numbers down a column keep a round step.
    if (grid.columns >= 10) grid.columns -= grid.columns % 5;
    grid.rows = std::max(1, across(view.y, _layout.cellSize.y));
    return grid;
}

void StageNumberPages::update() {
    if (!_layout.paging) return;
    // Before its first layout the viewport has no size to fit cells in.
    if (_layout.paging->node().getComponent<RectTransform>()->size().x < _layout.cellSize.x) return;
    const Grid grid = fit();
    place(grid);
    const int cells = static_cast<int>(node().childCount());
    // Rounds up: 100 cells at 15 a page make 114 / 15 = 7 pages. An empty grid still counts as one
    // page.
    const int pages = std::max(1, (cells + grid.perPage() - 1) / grid.perPage());
    _layout.paging->laidOutPages = pages;
    showDots(pages);
    if (_pendingCell >= 0) {
        _layout.paging->setPage(_pendingCell / grid.perPage(), false);
        _pendingCell = -1;
    } else if (_layout.paging->currentPage() >= pages) {
        // The window grew: fewer pages hold the numbers now.
        _layout.paging->setPage(pages - 1, false);
    }
    const int current = _layout.paging->currentPage();
    for (size_t i = 0; i < _dots.size(); ++i)
        _dots[i]->setColor(_dots[i]->color().withAlpha(static_cast<int>(i) == current ? 0.9f : 0.25f));
}

// Each page's cells centred in the viewport, rows from the top.
void StageNumberPages::place(const Grid& grid) {
    const Engine::Vec2 view = _layout.paging->node().getComponent<RectTransform>()->size();
    const Engine::Vec2 pitch = _layout.cellSize + Engine::Vec2{_layout.spacing, _layout.spacing};
    const int cells = static_cast<int>(node().childCount());
    for (int i = 0; i < cells; ++i) {
        auto* rt = node().child(static_cast<size_t>(i))->getComponent<RectTransform>();
        if (!rt) continue;
        const int page = i / grid.perPage(), inPage = i % grid.perPage();
        // The last page may be short: with 100 cells at 15 a page, page 6 holds 100 - 90 = 10. Its
        // columns and rows are counted from that, so the short block is centred too.
        const int onPage = std::min(grid.perPage(), cells - page * grid.perPage());
        const int columns = std::min(grid.columns, onPage);
        const int rows = (onPage + grid.columns - 1) / grid.columns;
        // The pitch counts a gap after the last cell as well, so one spacing is given back: 5
        // columns take 5 * 180 - 24 = 876, leaving 62 on each side of a 1000 wide view.
        const float left = (view.x - static_cast<float>(columns) * pitch.x + _layout.spacing) * 0.5f;
        const float top = (view.y - static_cast<float>(rows) * pitch.y + _layout.spacing) * 0.5f;
        rt->anchorMin = rt->anchorMax = {0, 1};
        rt->pivot = {0.5f, 0.5f};
        rt->sizeDelta = _layout.cellSize;
        rt->anchoredPosition = {
            static_cast<float>(page) * view.x + left + static_cast<float>(inPage % grid.columns) * pitch.x +
                _layout.cellSize.x * 0.5f,
            -top - static_cast<float>(inPage / grid.columns) * pitch.y - _layout.cellSize.y * 0.5f};
    }
}

void StageNumberPages::showDots(int pages) {
    // Dots are rebuilt only when the page count changes. _dotPages starts at 0 and pages is at
    // least 1, so the first call gets through.
    if (!_layout.dots || _dotPages == pages) return;
    _dotPages = pages;
    for (Engine::Ui::Image* dot : _dots)
        dot->node().destroy();
    _dots.clear();
    // One page needs no dots.
    for (int i = 0; pages > 1 && i < pages; ++i) {
        auto& dot = LayoutKit::icon(*_layout.dots, "PageDot", "circle", DotSize,
                                    ThemePaint::ColorOf(ThemePaint::Role::Text));
        // Spread evenly about the middle of the row: three pages give -46, 0 and 46.
        LayoutKit::place(LayoutKit::rectOf(dot), {0.5f, 0.5f},
                         {(static_cast<float>(i) - static_cast<float>(pages - 1) * 0.5f) * DotPitch, 0});
        _dots.push_back(&dot);
    }
}

} // namespace Screens
