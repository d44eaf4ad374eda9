package com.zorvanta.onestroke;

import android.content.Intent;

import java.util.LinkedHashMap;
import java.util.Map;

/** What the share sheet is handed: plain text with a subject, for any app that takes text. */
public final class ShareMessage {
    public static final String MIME_TYPE = "text/plain";
    private final Map<String, String> extras = new LinkedHashMap<String, String>();

    /** An empty or missing subject is left out; an empty text is refused (nothing to share). */
    public ShareMessage(String subject, String text) {
        if (text == null || text.isEmpty()) throw new IllegalArgumentException("nothing to share");
        if (subject != null && !subject.isEmpty()) extras.put(Intent.EXTRA_SUBJECT, subject);
        extras.put(Intent.EXTRA_TEXT, text);
    }

    /** The ACTION_SEND intent's extras, by name. */
    public Map<String, String> extras() {
        return extras;
    }
}
