#pragma once

#include <ostream>

// `zorvanta notifications`: the reminders the notification bridge holds, one a line in id order,
// as "ID  DAY HH:MM  TITLE: MESSAGE".
class NotificationList {
public:
    // Throws when the bridge's file exists but cannot be read.
    static void Print(std::ostream& out);
};
