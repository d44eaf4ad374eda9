/*
 * Builds one reminder slot from a JSON record; only the day may be missing, since a bad time or
 * message list throws and DataList then skips the entry.
 */
#include "services/data/LocalNotification.h"

#include "services/data/JsonField.h"

namespace Services::Data {

LocalNotification LocalNotification::FromJson(const Engine::Json::Value& object) {
    LocalNotification slot;
    slot.DayOfWeek = JsonField::IntegerOr(object, "day_of_week", -1);
    const auto [hour, minute] = JsonField::HourMinute(object, "hh_mm");
    slot.Hour = hour;
    slot.Minute = minute;
    slot.Contents = JsonField::Texts(object, "contents");
    return slot;
}

} // namespace Services::Data
