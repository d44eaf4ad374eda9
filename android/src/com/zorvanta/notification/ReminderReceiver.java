package com.zorvanta.notification;

import android.app.Notification;
import android.app.NotificationChannel;
import android.app.NotificationManager;
import android.app.PendingIntent;
import android.content.BroadcastReceiver;
import android.content.Context;
import android.content.Intent;
import android.os.Build;

import com.zorvanta.onestroke.GameActivity;
import com.zorvanta.onestroke.R;

/** Shows a reminder when its alarm goes off and sets the alarm for the next week. */
public final class ReminderReceiver extends BroadcastReceiver {
    private static final String CHANNEL = "reminders";

    @Override
    public void onReceive(Context context, Intent intent) {
        // An alarm already on its way when its reminder was cancelled shows nothing.
        Reminder reminder = NotificationBridge.ledger(context).find(intent.getIntExtra(NotificationBridge.EXTRA_ID, -1));
        if (reminder == null) return;
        show(context, reminder);
        NotificationBridge.schedule(context, reminder);
    }

    private static void show(Context context, Reminder reminder) {
        NotificationManager manager = NotificationBridge.notifications(context);
        Intent open = new Intent(context, GameActivity.class);
        open.addFlags(Intent.FLAG_ACTIVITY_NEW_TASK);
        PendingIntent tap = PendingIntent.getActivity(context, reminder.id, open,
                                                      PendingIntent.FLAG_UPDATE_CURRENT | PendingIntent.FLAG_IMMUTABLE);
        manager.notify(reminder.id, builder(context)
                                        .setSmallIcon(R.drawable.ic_reminder)
                                        .setContentTitle(reminder.title)
                                        .setContentText(reminder.message)
                                        .setContentIntent(tap)
                                        .setAutoCancel(true)
                                        .build());
    }

    /**
     * Android 8 and later show a notification only on a channel the app has made; Android 13 and
     * later ask the player whether the app may notify when it makes its first, so the game makes
     * it as it starts rather than when the first reminder is due. Making it again changes nothing.
     */
    public static void createChannel(Context context) {
        if (Build.VERSION.SDK_INT < Build.VERSION_CODES.O) return;
        NotificationBridge.notifications(context).createNotificationChannel(new NotificationChannel(
            CHANNEL, context.getString(R.string.reminder_channel), NotificationManager.IMPORTANCE_DEFAULT));
    }

    @SuppressWarnings("deprecation")
    private static Notification.Builder builder(Context context) {
        if (Build.VERSION.SDK_INT < Build.VERSION_CODES.O) return new Notification.Builder(context);
        createChannel(context);
        return new Notification.Builder(context, CHANNEL);
    }
}
