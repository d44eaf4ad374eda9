#pragma once

#include <signal.h>

#include <chrono>

namespace Engine {

// SIGHUP, SIGINT and SIGTERM as a request to quit, and a wait between frames that such a signal
// ends at once, whichever thread the signal lands on: the game then quits the way it does
// itself, without first sleeping out the frame. SDL would turn SIGINT and SIGTERM into its quit
// event only at the next poll, and leave SIGHUP (the terminal that started the game closing) to
// end the process on the spot. A signal set to be ignored (nohup) stays ignored. One at a time.
// The browser build, which gets no signals, has a file of its own that does nothing.
class SdlQuitSignals {
public:
    using Clock = std::chrono::steady_clock;

    SdlQuitSignals();
    ~SdlQuitSignals();
    SdlQuitSignals(const SdlQuitSignals&) = delete;
    SdlQuitSignals& operator=(const SdlQuitSignals&) = delete;

    // Sleeps until `until`, or until a quit signal comes (or came since the last take), or until
    // `readable` (the display's connection, when not -1) has something to read.
    // A wake() since the last wait ends it too.
    void waitUntil(Clock::time_point until, int readable = -1) const;
    // Ends the wait (or the next one) early, from any thread: work done elsewhere that the next
    // frame should see.
    void wake() const;
    // Whether a quit signal came since the last call.
    bool takePending();

private:
    static constexpr int kSignals[] = {SIGHUP, SIGINT, SIGTERM};
    struct sigaction _previous[3]{};
    bool _installed[3] = {};
};

} // namespace Engine
