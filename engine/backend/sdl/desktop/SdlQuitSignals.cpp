/*
 * Turns quit signals into a flag the main loop can ask for, and lets its wait end early. The
 * handler sets the flag and writes a byte to a pipe; waitUntil() polls that pipe along with one
 * descriptor of the caller's, and takePending() clears both. The flag and pipe are shared by the
 * whole process, since a signal handler has no object to reach.
 */
#include "engine/backend/sdl/SdlQuitSignals.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace Engine {

namespace {
volatile std::sig_atomic_t quitPending = 0;
// A pipe the handler writes to: a wait polls its other end, so a signal handled on any thread
// wakes it.
int wakePipe[2] = {-1, -1};
int& wakeRead = wakePipe[0];
int& wakeWrite = wakePipe[1];

void ringWake() {
    const char byte = 1;
    // The pipe does not block: when it is full the write fails, but the bytes in it already wake
    // the reader.
    [[maybe_unused]] const auto written = ::write(wakeWrite, &byte, 1);
}

void noteQuit(int) {
    // The handler may interrupt code about to read errno, so write() must not leave its own there.
    // The flag goes up before the byte, so a woken wait sees it.
    const int saved = errno;
    quitPending = 1;
    ringWake();
    errno = saved;
}

void drain() {
    char bytes[16];
    while (::read(wakeRead, bytes, sizeof bytes) > 0) {
    }
}
} // namespace

SdlQuitSignals::SdlQuitSignals() {
    // Without a pipe no handler is installed and the signals keep their former effect.
    if (::pipe2(wakePipe, O_NONBLOCK | O_CLOEXEC) != 0) return;
    for (int i = 0; i < 3; ++i) {
        struct sigaction current {};
        // A signal the process was started to ignore, as under nohup, stays ignored.
        if (sigaction(kSignals[i], nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
        struct sigaction onQuit {};
        onQuit.sa_handler = noteQuit;
        sigemptyset(&onQuit.sa_mask);
        onQuit.sa_flags = SA_RESTART;
        _installed[i] = sigaction(kSignals[i], &onQuit, &_previous[i]) == 0;
    }
}

SdlQuitSignals::~SdlQuitSignals() {
    // Handlers go before the pipe closes, so that none writes to a closed descriptor.
    for (int i = 0; i < 3; ++i)
        if (_installed[i]) sigaction(kSignals[i], &_previous[i], nullptr);
    if (wakeRead < 0) return;
    ::close(wakeRead);
    ::close(wakeWrite);
    wakeRead = wakeWrite = -1;
}

void SdlQuitSignals::waitUntil(Clock::time_point until, int readable) const {
    pollfd wake[2]{};
    nfds_t count = 0;
    for (const int fd : {wakeRead, readable})
        if (fd >= 0) wake[count++] = {fd, POLLIN, 0};
    while (!quitPending) {
        const auto left = until - Clock::now();
        if (left <= Clock::duration::zero()) return;
        // ppoll takes whole seconds and the rest apart: 1.5 s is 1 s and 500000000 ns.
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
        const timespec timeout{static_cast<time_t>(seconds.count()),
                               static_cast<long>(std::chrono::nanoseconds(left - seconds).count())};
        // Time up, or a signal broke in: the loop looks at the flag and the clock again.
        if (::ppoll(wake, count, &timeout, nullptr) <= 0) continue;
        // A quit leaves its byte for takePending(); a plain wake is used up here.
        if (!quitPending && (wake[0].revents & POLLIN)) drain();
        return;
    }
}

void SdlQuitSignals::wake() const {
    if (wakeWrite >= 0) ringWake();
}

bool SdlQuitSignals::takePending() {
    if (!quitPending) return false;
    quitPending = 0;
    if (wakeRead >= 0) drain();
    return true;
}

} // namespace Engine
