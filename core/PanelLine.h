#pragma once

#include "core/model/Line.h"

#include <vector>

namespace Core {

class Panel;

// The line as the game screen holds it: the model's line, and the cell drawing each of its
// places, in the same order (start cell first). Only the cells' own rules change it.
class PanelLine {
public:
    const Line& Model() const { return _line; }
    const std::vector<Panel*>& Panels() const { return _panels; }

    size_t size() const { return _panels.size(); }
    bool empty() const { return _panels.empty(); }
    Panel* front() const { return _panels.front(); }
    Panel* back() const { return _panels.back(); }
    auto begin() const { return _panels.begin(); }
    auto end() const { return _panels.end(); }
    void clear() { *this = {}; }

    bool operator==(const std::vector<Panel*>& panels) const { return _panels == panels; }

private:
    friend class Panel;

    Line _line;
    std::vector<Panel*> _panels;
};

} // namespace Core
