#pragma once

#include "core/model/Stage.h"

#include <string>
#include <string_view>

namespace Core {

// The one reader of stage files, for the game and the stage tool: a JSON array of rows listed
// top first, each row an array of 32-bit integers. Every fault is a StageLoadError naming the
// source, so all limits on what a stage file may hold live here.
class StageFile {
public:
    // The rows, bottom first. Throws StageLoadError when the text is not an array of integer rows.
    static Stage::Rows ReadRows(std::string_view text, const std::string& source);
    // A playable stage: also refuses a file without rows or without a start cell (no entry 1).
    static Stage Read(std::string_view text, const std::string& source);
    // The playable stage of rows read before (bottom first), with the faults of Read.
    static Stage Playable(const Stage::Rows& rows, const std::string& source);
};

} // namespace Core
