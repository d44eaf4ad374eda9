package com.zorvanta.onestroke;

import android.app.Activity;
import android.os.Bundle;
import android.webkit.ServiceWorkerController;
import android.webkit.WebSettings;
import android.webkit.WebView;

import com.zorvanta.notification.ReminderReceiver;

/** The game: its browser build, full screen in a WebView, with the phone's services beside it. */
public final class GameActivity extends Activity {
    // The page's Back: a dialog closes, a stage pauses, as Escape does.
    private static final String BACK_SCRIPT = "window.zorvanta && window.zorvanta.back()";
    private WebView page;

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        ReminderReceiver.createChannel(this);
        PageBridge bridge = new PageBridge(getApplicationContext());
        AssetServer server = new AssetServer(getAssets());
        page = new WebView(this);
        WebSettings settings = page.getSettings();
        settings.setJavaScriptEnabled(true);
        settings.setDomStorageEnabled(true);
        settings.setAllowFileAccess(false);
        settings.setAllowContentAccess(false);
        page.setWebViewClient(new PageClient(server, bridge));
        ServiceWorkerController.getInstance().setServiceWorkerClient(new WorkerClient(server));
        page.addJavascriptInterface(bridge, PageBridge.NAME);
        setContentView(page);
        page.loadUrl(SiteFiles.START_URL);
    }

    // A paused WebView shows the page as hidden, a resumed one as visible: the game's background
    // and foreground paths run (stores flushed, reminders scheduled, then cancelled).
    @Override
    protected void onPause() {
        page.onPause();
        super.onPause();
    }

    @Override
    protected void onResume() {
        super.onResume();
        page.onResume();
    }

    @Override
    public void onBackPressed() {
        page.evaluateJavascript(BACK_SCRIPT, null);
    }

    @Override
    protected void onDestroy() {
        page.destroy();
        super.onDestroy();
    }
}
