package com.zorvanta.notification;

/** One weekly reminder, as the game asks for it, and its stored form. */
public final class Reminder {
    public final int id;
    public final String title;
    public final String message;
    public final int dayOfWeek;
    public final int hour;
    public final int minute;

    public Reminder(int id, String title, String message, int dayOfWeek, int hour, int minute) {
        // The game takes id + 1 back as a count.
        if (id < 0 || id == Integer.MAX_VALUE) throw new IllegalArgumentException("id " + id);
        if (title == null || message == null) throw new IllegalArgumentException("reminder " + id + " has no text");
        if (!WeeklyTrigger.isValidDay(dayOfWeek)) throw new IllegalArgumentException("day of week " + dayOfWeek);
        if (hour < 0 || hour > 23) throw new IllegalArgumentException("hour " + hour);
        if (minute < 0 || minute > 59) throw new IllegalArgumentException("minute " + minute);
        this.id = id;
        this.title = title;
        this.message = message;
        this.dayOfWeek = dayOfWeek;
        this.hour = hour;
        this.minute = minute;
    }

    /** "day,hour,minute,title length,title" and the message: any text survives. */
    public String encode() {
        return dayOfWeek + "," + hour + "," + minute + "," + title.length() + "," + title + message;
    }

    /** The reminder stored by encode(); IllegalArgumentException when the text is not one. */
    public static Reminder decode(int id, String stored) {
        String[] head = stored.split(",", 5);
        if (head.length < 5) throw new IllegalArgumentException("reminder " + id + " is damaged");
        try {
            int titleLength = Integer.parseInt(head[3]);
            String texts = head[4];
            if (titleLength < 0 || titleLength > texts.length())
                throw new IllegalArgumentException("reminder " + id + " is damaged");
            return new Reminder(id, texts.substring(0, titleLength), texts.substring(titleLength),
                                Integer.parseInt(head[0]), Integer.parseInt(head[1]), Integer.parseInt(head[2]));
        } catch (NumberFormatException e) {
            throw new IllegalArgumentException("reminder " + id + " is damaged", e);
        }
    }
}
