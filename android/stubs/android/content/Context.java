package android.content;

import android.content.res.AssetManager;

public abstract class Context {
    public static final String ALARM_SERVICE = "alarm";
    public static final int MODE_PRIVATE = 0;
    public static final String NOTIFICATION_SERVICE = "notification";
    public Context() { throw new RuntimeException("Stub!"); }
    public abstract AssetManager getAssets();
    public abstract Context getApplicationContext();
    public abstract SharedPreferences getSharedPreferences(String name, int mode);
    public abstract Object getSystemService(String name);
    public abstract void startActivity(Intent intent);
    public final String getString(int resId) { throw new RuntimeException("Stub!"); }
}
