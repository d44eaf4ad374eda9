package com.zorvanta.onestroke;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertThrows;

import java.util.LinkedHashMap;
import java.util.Map;

import org.junit.Test;

public class ShareMessageTest {
    private static final String LINK = "https://play.google.com/store/apps/details?id=com.zorvanta.onestroke";

    @Test
    public void theSubjectAndTextAreTheIntentsExtras() {
        Map<String, String> expected = new LinkedHashMap<>();
        expected.put("android.intent.extra.SUBJECT", "Zorvanta");
        expected.put("android.intent.extra.TEXT", "Zorvanta\n" + LINK);
        assertEquals(expected, new ShareMessage("Zorvanta", "Zorvanta\n" + LINK).extras());
        assertEquals("text/plain", ShareMessage.MIME_TYPE);
    }

    @Test
    public void noSubjectIsLeftOutAndNoTextIsRefused() {
        assertEquals(Map.of("android.intent.extra.TEXT", LINK), new ShareMessage("", LINK).extras());
        assertEquals(Map.of("android.intent.extra.TEXT", LINK), new ShareMessage(null, LINK).extras());
        assertThrows(IllegalArgumentException.class, () -> new ShareMessage("Zorvanta", ""));
        assertThrows(IllegalArgumentException.class, () -> new ShareMessage("Zorvanta", null));
    }
}
