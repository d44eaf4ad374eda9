#pragma once

#include "engine/Component.h"
#include "engine/Vec2.h"

#include <vector>

namespace Engine::Ui {
class Image;
class PagingView;
} // namespace Engine::Ui

namespace Screens {

// Spreads the stage numbers of its node (the content of a paging view) over as many pages as
// they need, each page as many cells across and down as the viewport holds (a wide window takes
// more columns, a small one more pages), and shows a dot per page when there are several.
class StageNumberPages : public Engine::Component {
public:
    struct Layout {
        Engine::Ui::PagingView* paging = nullptr;
        Engine::Node* dots = nullptr; // the row the page dots go in
        Engine::Vec2 cellSize{150, 150};
        float spacing = 24;
        int maxColumns = 20;
    };

    explicit StageNumberPages(Layout layout) : _layout(layout) {}

    // Turns to the page holding the cell at this index (from 0).
    void ShowCell(int index);

protected:
    void update() override;

private:
    struct Grid {
        int columns = 1, rows = 1;
        int perPage() const { return columns * rows; }
    };
    Grid fit() const;
    void place(const Grid& grid);
    void showDots(int pages);

    Layout _layout;
    int _pendingCell = -1;
    int _dotPages = 0;
    std::vector<Engine::Ui::Image*> _dots;
};

} // namespace Screens
