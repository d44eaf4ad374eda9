#pragma once

#include "engine/Json.h"

#include <string>
#include <vector>

namespace Services::Data {

// One reminder time slot of the week with its candidate messages.
struct LocalNotification {
    // -1 when the slot names no day.
    int DayOfWeek = -1;
    int Hour = 0;
    int Minute = 0;
    std::vector<std::string> Contents;

    // Throws when "hh_mm" is not "HH:mm" or "contents" is not an array.
    static LocalNotification FromJson(const Engine::Json::Value& object);
};

} // namespace Services::Data
