#pragma once

#include <array>
#include <optional>
#include <string>

namespace Stages {

// Where a stage sits in the game: mode 0..3, level 1..5, stage number 1..100.
struct StageAddress {
    static constexpr int ModeCount = 4;
    static constexpr int LevelCount = 5;
    static constexpr int StageCount = 100;
    static constexpr int Total = ModeCount * LevelCount * StageCount;
    static constexpr std::array<const char*, ModeCount> ModeNames{"Beginner", "Expert", "Professional",
                                                                  "Master"};

    int Mode = 0;
    int Level = 1;
    int Number = 1;

    // 0 .. Total-1, in play order: mode, then level, then stage number.
    int Ordinal() const { return (Mode * LevelCount + Level - 1) * StageCount + Number - 1; }
    static StageAddress FromOrdinal(int ordinal);
    // "Master_5_100", the stage file's name.
    std::string Name() const;
    // "Master_5", the stage files of one level.
    std::string LevelName() const;
    static std::optional<StageAddress> Parse(const std::string& name);
};

} // namespace Stages
