package com.zorvanta.notification;

import android.content.BroadcastReceiver;
import android.content.Context;
import android.content.Intent;

/**
 * The phone forgets alarms when it restarts: this sets every scheduled reminder's alarm again.
 * It answers the system's start-up broadcast alone, which no other app can send.
 */
public final class BootReceiver extends BroadcastReceiver {
    @Override
    public void onReceive(Context context, Intent intent) {
        if (!Intent.ACTION_BOOT_COMPLETED.equals(intent.getAction())) return;
        for (Reminder reminder : NotificationBridge.ledger(context).all())
            NotificationBridge.schedule(context, reminder);
    }
}
