package com.zorvanta.notification;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertThrows;

import java.text.ParseException;
import java.text.SimpleDateFormat;
import java.util.TimeZone;

import org.junit.Test;

public class WeeklyTriggerTest {
    // Berlin moves its clocks on the last Sundays of March and October (28 March and 31 October
    // 2027); 1 January 2027 is a Friday.
    private static final TimeZone BERLIN = TimeZone.getTimeZone("Europe/Berlin");
    private static final int SUNDAY = 1, WEDNESDAY = 4, FRIDAY = 6, SATURDAY = 7;

    private static final Object[][] CASES = {
        // now, day of week, hour, minute, due (local time)
        {"2027-01-06 10:00 CET", WEDNESDAY, 20, 0, "2027-01-06 20:00 CET"},  // later today
        {"2027-01-06 21:00 CET", WEDNESDAY, 20, 0, "2027-01-13 20:00 CET"},  // past today: next week
        {"2027-01-06 20:00 CET", WEDNESDAY, 20, 0, "2027-01-13 20:00 CET"},  // due now: next week
        {"2027-01-09 23:30 CET", SUNDAY, 11, 0, "2027-01-10 11:00 CET"},     // Saturday to Sunday
        {"2027-01-10 12:00 CET", SATURDAY, 10, 30, "2027-01-16 10:30 CET"},  // Sunday to Saturday
        {"2027-12-31 21:00 CET", FRIDAY, 20, 0, "2028-01-07 20:00 CET"},     // into the new year
        {"2027-01-06 20:00 CET", WeeklyTrigger.EVERY_DAY, 19, 0, "2027-01-07 19:00 CET"},
        {"2027-01-06 18:00 CET", WeeklyTrigger.EVERY_DAY, 19, 0, "2027-01-06 19:00 CET"},
        // The clocks go forward that night: the reminder keeps its wall-clock time.
        {"2027-03-27 13:00 CET", SUNDAY, 11, 0, "2027-03-28 11:00 CEST"},
        // 02:30 does not happen that night: the same minute of the next hour.
        {"2027-03-27 13:00 CET", SUNDAY, 2, 30, "2027-03-28 03:30 CEST"},
        // The clocks go back: a week and an hour away, still at 11:00 on the wall.
        {"2027-10-24 12:00 CEST", SUNDAY, 11, 0, "2027-10-31 11:00 CET"},
        // 02:30 happens twice that night: once, at the second (standard time).
        {"2027-10-30 12:00 CEST", SUNDAY, 2, 30, "2027-10-31 02:30 CET"},
    };

    @Test
    public void nextFallsOnTheDayAndWallClockTime() throws ParseException {
        for (Object[] c : CASES) {
            long due = WeeklyTrigger.next(at((String) c[0]), BERLIN, (Integer) c[1], (Integer) c[2], (Integer) c[3]);
            assertEquals("from " + c[0], c[4], format(due));
        }
    }

    @Test
    public void theSameSlotFollowsAWeekLaterInAnyZone() throws ParseException {
        long now = at("2027-01-06 10:00 CET");
        long first = WeeklyTrigger.next(now, TimeZone.getTimeZone("America/New_York"), WEDNESDAY, 9, 15);
        assertEquals(7L * 24 * 3600 * 1000,
                     WeeklyTrigger.next(first, TimeZone.getTimeZone("America/New_York"), WEDNESDAY, 9, 15) - first);
    }

    @Test
    public void aTimeThatIsNoneIsRefused() {
        int[][] wrong = {{0, 10, 0}, {8, 10, 0}, {-2, 10, 0}, {SUNDAY, 24, 0}, {SUNDAY, -1, 0}, {SUNDAY, 10, 60}};
        for (int[] w : wrong)
            assertThrows(IllegalArgumentException.class, () -> WeeklyTrigger.next(0, BERLIN, w[0], w[1], w[2]));
    }

    private static SimpleDateFormat berlinFormat() {
        SimpleDateFormat format = new SimpleDateFormat("yyyy-MM-dd HH:mm zzz", java.util.Locale.ROOT);
        format.setTimeZone(BERLIN);
        return format;
    }

    private static long at(String local) throws ParseException {
        return berlinFormat().parse(local).getTime();
    }

    private static String format(long millis) {
        return berlinFormat().format(new java.util.Date(millis));
    }
}
