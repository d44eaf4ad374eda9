/*
 * Starts Xvfb as a child process and learns its display number through a pipe, which makes the
 * constructor wait for the server. A number that arrived is the sign of success, kept in _display,
 * while _pid tells stop() what to end and reap. Shell commands are then pointed at that display.
 */
#include "XServer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <memory>

extern char** environ;

XServer::XServer() {
    // Xvfb picks a free display itself and writes its number to the given descriptor.
    int ready[2];
    if (::pipe(ready) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ready[1], 3);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const char* argv[] = {"Xvfb",         "-displayfd", "3",   "-screen", "0",
                          "1280x1024x24", "-nolisten",  "tcp", nullptr};
    const bool started =
        posix_spawnp(&_pid, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(ready[1]);
    std::string number;
    char c = 0;
    // The parent's write end is closed by now, so if Xvfb exits without writing a number, read
    // returns 0 and the loop ends instead of hanging.
    while (started && ::read(ready[0], &c, 1) == 1 && c != '\n')
        number += c;
    ::close(ready[0]);
    if (!started) _pid = -1;
    if (!number.empty()) _display = ":" + number;
}

XServer::~XServer() {
    stop();
}

void XServer::stop() {
    // Makes a second call harmless, as when the destructor follows an explicit stop().
    if (_pid <= 0) return;
    ::kill(_pid, SIGTERM);
    ::waitpid(_pid, nullptr, 0);
    _pid = -1;
}

std::string XServer::run(const std::string& command) const {
    const std::string line = "DISPLAY=" + _display + " " + command + " 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(line.c_str(), "r"), ::pclose);
    // The exit status is dropped, so an empty result can also mean that the command failed.
    if (!pipe) return "";
    std::string out;
    std::array<char, 512> buffer;
    for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0;)
        out.append(buffer.data(), n);
    return out;
}
