#pragma once

#include <sys/types.h>

#include <string>

// A virtual X server (Xvfb) of the test's own, for running the program in a real window and
// acting on it with the X tools a person's desktop would use. Not running when Xvfb cannot be
// started; the test then has nothing to run on.
class XServer {
public:
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool running() const { return !_display.empty(); }
    // ":N", for DISPLAY.
    const std::string& display() const { return _display; }
    // Runs a shell command against this server; returns what it printed.
    std::string run(const std::string& command) const;
    // Ends the server, as a display that goes away under its programs.
    void stop();

private:
    pid_t _pid = -1;
    std::string _display;
};
