/*
 * Answers which day it is from a settable override, else the local date.
 */
#include "core/DailyPlay.h"

namespace Core {

Stages::CalendarDay DailyPlay::Today() {
    return _today ? *_today : Stages::CalendarDay::Local();
}

void DailyPlay::SetToday(std::optional<Stages::CalendarDay> day) {
    _today = day;
}

} // namespace Core
