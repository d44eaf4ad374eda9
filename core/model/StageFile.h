#pragma once

#include "core/model/Stage.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Core {

// The one reader of stage files, for the game and the stage tool: a JSON array of rows listed
// top first, each row an array of 32-bit integers. Every fault is a StageLoadError naming the
// source, so all limits on what a stage file may hold live here.
class StageFile {
public:
    // What a stage file may be. The game's stages are at most 6 x 8 cells; larger files are
    // refused before they cost time or memory.
    static constexpr size_t MaxBytes = 1 << 20;
    static constexpr size_t MaxSide = 64;

    // Throws StageLoadError when a file of this many bytes is too large to be a stage; the game
    // asks before it reads the file.
    static void CheckSize(std::uintmax_t bytes, const std::string& source);
    // The rows, bottom first. Throws StageLoadError when the text is not an array of integer rows
    // or is larger than the bounds above.
    static Stage::Rows ReadRows(std::string_view text, const std::string& source);
    // A playable stage: also refuses a file without rows or without a start cell (no entry 1).
    static Stage Read(std::string_view text, const std::string& source);
    // The playable stage of rows read before (bottom first), with the faults of Read.
    static Stage Playable(const Stage::Rows& rows, const std::string& source);
};

} // namespace Core
