#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

#include <memory>

namespace Engine {
class Node;
class Tween;
} // namespace Engine

namespace Engine::Ui {

// A horizontal view of pages, one viewport wide each, swiped with the finger and snapping to
// a page when let go. Its node is the viewport (with a RectTransform); `content` is the node
// whose children are the pages.
class PagingView : public Component {
public:
    Node* content = nullptr;
    // Pages the content lays out itself (a grid spread over several viewports): how many. None
    // (0): each child of the content is one page, placed side by side.
    int laidOutPages = 0;
    Event<int> onPageChanged;

    int pageCount() const;
    int currentPage() const { return _page; }
    void setPage(int page, bool animate);

    // Touch dispatch: a drag that the view has taken over, in screen pixels.
    void beginDrag();
    void drag(float dxPixels);
    void endDrag(float dxPixels, float velocityPixelsPerSecond);

protected:
    void update() override;

private:
    float pageWidth() const;
    float screenToLayout(float pixels) const;
    void placePages();
    void snapTo(int page);

    int _page = 0;
    float _offset = 0; // content x in layout units, 0 at page 0
    float _dragStart = 0;
    bool _dragging = false;
    std::shared_ptr<Tween> _snap;
};

} // namespace Engine::Ui
