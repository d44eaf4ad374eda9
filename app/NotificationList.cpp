/*
 * Writes the scheduled reminders to a stream, fetching them all before the first character goes
 * out.
 */
#include "app/NotificationList.h"

#include "sdk/android/NotificationBridge.h"

#include <array>
#include <iomanip>

namespace {
// Days count from 1 for Sunday to 7 for Saturday; other numbers mean daily.
const char* dayName(int dayOfWeek) {
    static constexpr std::array<const char*, 7> days = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                        "Thursday", "Friday", "Saturday"};
    return dayOfWeek >= 1 && dayOfWeek <= 7 ? days[dayOfWeek - 1] : "Every day";
}
} // namespace

void NotificationList::Print(std::ostream& out) {
    const auto scheduled = Sdk::Android::NotificationBridge::Listed();
    if (scheduled.empty()) out << "No reminders are scheduled.\n";
    // setw lasts for one field but setfill stays, so the blank fill is put back.
    for (const auto& [id, n] : scheduled)
        out << id << "  " << dayName(n.dayOfWeek) << ' ' << std::setfill('0') << std::setw(2) << n.hour << ':'
            << std::setw(2) << n.minute << std::setfill(' ') << "  " << n.title << ": " << n.message << '\n';
}
