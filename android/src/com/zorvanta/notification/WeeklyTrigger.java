package com.zorvanta.notification;

import java.util.Calendar;
import java.util.TimeZone;

/**
 * When a reminder for a day of the week (1 Sunday to 7 Saturday, as java.util.Calendar counts
 * them, or -1 for every day) at a wall-clock hour and minute next falls due. Wall-clock time in
 * the given zone: across a change between summer and winter time the reminder keeps its hour.
 */
public final class WeeklyTrigger {
    public static final int EVERY_DAY = -1;

    private WeeklyTrigger() {
    }

    public static boolean isValidDay(int dayOfWeek) {
        return dayOfWeek == EVERY_DAY || (dayOfWeek >= Calendar.SUNDAY && dayOfWeek <= Calendar.SATURDAY);
    }

    /** The first moment strictly after nowMillis at which the reminder is due. */
    public static long next(long nowMillis, TimeZone zone, int dayOfWeek, int hour, int minute) {
        if (!isValidDay(dayOfWeek) || hour < 0 || hour > 23 || minute < 0 || minute > 59)
            throw new IllegalArgumentException("no such time: day " + dayOfWeek + ", " + hour + ":" + minute);
        Calendar day = Calendar.getInstance(zone);
        day.setTimeInMillis(nowMillis);
        // Eight days reach every weekday once more, today's time already past included.
        for (int ahead = 0; ahead <= 7; ++ahead) {
            long due = at(day, hour, minute);
            if (due > nowMillis && (dayOfWeek == EVERY_DAY || day.get(Calendar.DAY_OF_WEEK) == dayOfWeek))
                return due;
            day.add(Calendar.DAY_OF_MONTH, 1);
        }
        throw new AssertionError("a week holds every weekday");
    }

    // The calendar's day at hour:minute; an hour skipped by the clock moving forward becomes the
    // same minute of the next hour.
    private static long at(Calendar day, int hour, int minute) {
        Calendar due = (Calendar) day.clone();
        due.set(Calendar.HOUR_OF_DAY, hour);
        due.set(Calendar.MINUTE, minute);
        due.set(Calendar.SECOND, 0);
        due.set(Calendar.MILLISECOND, 0);
        return due.getTimeInMillis();
    }
}
