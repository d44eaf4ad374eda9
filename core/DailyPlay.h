#pragma once

#include "core/stagemaker/CalendarDay.h"

#include <optional>

namespace Core {

// The daily stage as the game plays it: which day it is, and whether the game screen plays the
// day's stage rather than the stored stage address (Home asks for it, the game screen keeps it
// until a normal stage is asked for).
class DailyPlay {
public:
    // The device's local date, unless a day was set (the command line's --today).
    static Stages::CalendarDay Today();
    static void SetToday(std::optional<Stages::CalendarDay> day);

    static void Select(bool daily) { _selected = daily; }
    static bool Selected() { return _selected; }

private:
    static inline std::optional<Stages::CalendarDay> _today;
    static inline bool _selected = false;
};

} // namespace Core
