#pragma once

#include <ostream>

// `zorvanta notifications`: the reminders the notification bridge holds, one a line in id order,
// as "ID  DAY HH:MM  TITLE: MESSAGE".
class NotificationList {
public:
    // A pure read. Throws when the bridge's file exists but cannot be read, or is damaged.
    static void Print(std::ostream& out);
};
