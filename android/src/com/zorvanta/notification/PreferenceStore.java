package com.zorvanta.notification;

import android.content.Context;
import android.content.SharedPreferences;

import java.util.Map;

/** A ReminderLedger's entries in the app's private shared preferences. */
final class PreferenceStore implements ReminderLedger.Store {
    private final SharedPreferences preferences;

    PreferenceStore(Context context, String name) {
        preferences = context.getSharedPreferences(name, Context.MODE_PRIVATE);
    }

    @Override
    public Map<String, ?> all() {
        return preferences.getAll();
    }

    @Override
    public void put(String key, String value) {
        preferences.edit().putString(key, value).apply();
    }

    @Override
    public void remove(String key) {
        preferences.edit().remove(key).apply();
    }
}
