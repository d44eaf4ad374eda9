package com.zorvanta.notification;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertNull;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.TreeSet;

import org.junit.Test;

public class ReminderLedgerTest {
    private final Map<String, Object> saved = new HashMap<>();
    private final ReminderLedger ledger = new ReminderLedger(new ReminderLedger.Store() {
        @Override
        public Map<String, ?> all() {
            return saved;
        }

        @Override
        public void put(String key, String value) {
            saved.put(key, value);
        }

        @Override
        public void remove(String key) {
            saved.remove(key);
        }
    });

    private static Reminder reminder(int id, String message) {
        return new Reminder(id, "Pelmora", message, 1 + id % 7, 19, 30);
    }

    private TreeSet<Integer> ids() {
        TreeSet<Integer> ids = new TreeSet<>();
        for (Reminder r : ledger.all()) ids.add(r.id);
        return ids;
    }

    @Test
    public void cancellingAnIdLeavesTheOthersScheduled() {
        for (int id = 0; id < 3; ++id) ledger.scheduled(reminder(id, "m" + id));
        ledger.cancelled(1);
        ledger.cancelled(7); // never scheduled: nothing happens
        assertEquals(new TreeSet<>(List.of(0, 2)), ids());
        assertNull(ledger.find(1));
        assertEquals("m2", ledger.find(2).message);
    }

    @Test
    public void schedulingAnIdAgainReplacesIt() {
        ledger.scheduled(reminder(4, "first"));
        ledger.scheduled(new Reminder(4, "Pelmora", "second", WeeklyTrigger.EVERY_DAY, 8, 5));
        Reminder found = ledger.find(4);
        assertEquals(List.of("second", -1, 8, 5), List.of(found.message, found.dayOfWeek, found.hour, found.minute));
        assertEquals(1, ledger.all().size());
    }

    @Test
    public void anyTextIsKeptAsItWas() {
        List<String> texts = new ArrayList<>(List.of("", "a,b,,c", "3,x", "line\nline", "Ünïcødé ☀", "7,Pelmora"));
        for (int id = 0; id < texts.size(); ++id)
            ledger.scheduled(new Reminder(id, texts.get(id), texts.get(texts.size() - 1 - id), 2, 0, 0));
        for (int id = 0; id < texts.size(); ++id) {
            assertEquals(texts.get(id), ledger.find(id).title);
            assertEquals(texts.get(texts.size() - 1 - id), ledger.find(id).message);
        }
    }

    @Test
    public void aDamagedEntryIsSkippedAndTheRestKept() {
        ledger.scheduled(reminder(0, "kept"));
        String[] damaged = {"", "1,2", "x,19,30,7,Pelmora", "1,19,30,99,Pelmora", "9,19,30,0,", "1,25,30,0,"};
        for (int i = 0; i < damaged.length; ++i) saved.put("reminder." + (i + 1), damaged[i]);
        saved.put("reminder.x", "1,19,30,0,m");
        saved.put("other", 5);
        assertEquals(new TreeSet<>(List.of(0)), ids());
        for (int id = 1; id <= damaged.length; ++id) assertNull(ledger.find(id));
    }
}
