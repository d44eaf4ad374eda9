package com.zorvanta.notification;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;

/**
 * The reminders scheduled and not cancelled, kept across process deaths: an alarm that fires
 * after its reminder was cancelled shows nothing, and a restarted phone gets them all back.
 * Clearing the shown notifications (the badge) leaves them scheduled.
 */
public final class ReminderLedger {
    /** Where the ledger keeps its entries: text values by key. */
    public interface Store {
        Map<String, ?> all();

        void put(String key, String value);

        void remove(String key);
    }

    private static final String PREFIX = "reminder.";
    private final Store store;

    public ReminderLedger(Store store) {
        this.store = store;
    }

    /** Scheduling an id again replaces what it showed. */
    public void scheduled(Reminder reminder) {
        store.put(PREFIX + reminder.id, reminder.encode());
    }

    public void cancelled(int id) {
        store.remove(PREFIX + id);
    }

    /** The reminder of the id, or null when it is not scheduled (or its entry is damaged). */
    public Reminder find(int id) {
        Object stored = store.all().get(PREFIX + id);
        if (!(stored instanceof String)) return null;
        try {
            return Reminder.decode(id, (String) stored);
        } catch (IllegalArgumentException e) {
            return null;
        }
    }

    /** Every scheduled reminder that can be read. */
    public List<Reminder> all() {
        List<Reminder> reminders = new ArrayList<Reminder>();
        for (String key : store.all().keySet()) {
            if (!key.startsWith(PREFIX)) continue;
            try {
                Reminder reminder = find(Integer.parseInt(key.substring(PREFIX.length())));
                if (reminder != null) reminders.add(reminder);
            } catch (NumberFormatException e) {
                // Not an entry of this ledger.
            }
        }
        return reminders;
    }
}
