package com.zorvanta.notification;

import android.app.AlarmManager;
import android.app.NotificationManager;
import android.app.PendingIntent;
import android.content.Context;
import android.content.Intent;

import java.util.TimeZone;

/**
 * The game's notification bridge: weekly reminders through the alarm service, posted by
 * ReminderReceiver when due and scheduled again for the next week.
 */
public final class NotificationBridge {
    static final String EXTRA_ID = "com.zorvanta.notification.ID";

    private NotificationBridge() {
    }

    /**
     * Schedules (or replaces) reminder id; day of week 1 (Sunday) to 7, or -1 for every day.
     * Returns id + 1: the game cancels ids below the number the last one returned.
     */
    public static int SetNotification(Context context, int id, String title, String message, int dayOfWeek,
                                      int hour, int minute) {
        Reminder reminder = new Reminder(id, title, message, dayOfWeek, hour, minute);
        ledger(context).scheduled(reminder);
        schedule(context, reminder);
        return id + 1;
    }

    /** The reminder no longer fires, nor shows if it is up. An unknown id is no error. */
    public static void CancelPendingNotification(Context context, int id) {
        ledger(context).cancelled(id);
        alarms(context).cancel(alarmFor(context, id));
        notifications(context).cancel(id);
    }

    /** The app's shown reminders go, and with them the launcher's badge; the schedule stays. */
    public static void ClearAllBadges(Context context) {
        notifications(context).cancelAll();
    }

    static void schedule(Context context, Reminder reminder) {
        long due = WeeklyTrigger.next(System.currentTimeMillis(), TimeZone.getDefault(), reminder.dayOfWeek,
                                      reminder.hour, reminder.minute);
        alarms(context).setAndAllowWhileIdle(AlarmManager.RTC_WAKEUP, due, alarmFor(context, reminder.id));
    }

    static ReminderLedger ledger(Context context) {
        return new ReminderLedger(new PreferenceStore(context, "reminders"));
    }

    static NotificationManager notifications(Context context) {
        return (NotificationManager) context.getSystemService(Context.NOTIFICATION_SERVICE);
    }

    private static AlarmManager alarms(Context context) {
        return (AlarmManager) context.getSystemService(Context.ALARM_SERVICE);
    }

    // One alarm per id: the request code tells them apart, so setting an id again replaces it.
    private static PendingIntent alarmFor(Context context, int id) {
        Intent intent = new Intent(context, ReminderReceiver.class);
        intent.putExtra(EXTRA_ID, id);
        return PendingIntent.getBroadcast(context, id, intent,
                                          PendingIntent.FLAG_UPDATE_CURRENT | PendingIntent.FLAG_IMMUTABLE);
    }
}
