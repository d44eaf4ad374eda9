package com.zorvanta.onestroke;

import android.content.ActivityNotFoundException;
import android.content.Context;
import android.content.Intent;
import android.net.Uri;
import android.util.Log;
import android.webkit.JavascriptInterface;

import com.zorvanta.notification.NotificationBridge;

import java.util.Map;

/**
 * The page's one way to the phone, `window.ZorvantaAndroid`: reminders, the share sheet and
 * links. Calls come on the WebView's bridge thread; a failure is logged and the game goes on.
 */
final class PageBridge {
    static final String NAME = "ZorvantaAndroid";
    private static final String TAG = "zorvanta";
    private final Context context;

    PageBridge(Context context) {
        this.context = context;
    }

    /** id + 1 once scheduled, 0 when it could not be. */
    @JavascriptInterface
    public int SetNotification(int id, String title, String message, int dayOfWeek, int hour, int minute) {
        try {
            return NotificationBridge.SetNotification(context, id, title, message, dayOfWeek, hour, minute);
        } catch (RuntimeException e) {
            Log.w(TAG, "notification: SetNotification error: " + e.getMessage(), e);
            return 0;
        }
    }

    @JavascriptInterface
    public void CancelPendingNotification(int id) {
        try {
            NotificationBridge.CancelPendingNotification(context, id);
        } catch (RuntimeException e) {
            Log.w(TAG, "notification: CancelPendingNotification error: " + e.getMessage(), e);
        }
    }

    @JavascriptInterface
    public void ClearAllBadges() {
        try {
            NotificationBridge.ClearAllBadges(context);
        } catch (RuntimeException e) {
            Log.w(TAG, "notification: ClearAllBadges error: " + e.getMessage(), e);
        }
    }

    /** The phone's share sheet with the system's chooser. */
    @JavascriptInterface
    public void Share(String subject, String text) {
        try {
            Intent send = new Intent(Intent.ACTION_SEND);
            send.setType(ShareMessage.MIME_TYPE);
            for (Map.Entry<String, String> extra : new ShareMessage(subject, text).extras().entrySet())
                send.putExtra(extra.getKey(), extra.getValue());
            start(Intent.createChooser(send, null));
        } catch (RuntimeException e) {
            Log.w(TAG, "share: " + e.getMessage(), e);
        }
    }

    /** A web link (the store page) in the app that handles it: the store app or a browser. */
    @JavascriptInterface
    public void OpenLink(String url) {
        if (!SiteFiles.isWebLink(url)) {
            Log.w(TAG, "open link: not a web link: " + url);
            return;
        }
        try {
            start(new Intent(Intent.ACTION_VIEW, Uri.parse(url)));
        } catch (ActivityNotFoundException e) {
            Log.w(TAG, "open link: nothing opens " + url, e);
        }
    }

    private void start(Intent intent) {
        intent.addFlags(Intent.FLAG_ACTIVITY_NEW_TASK);
        context.startActivity(intent);
    }
}
