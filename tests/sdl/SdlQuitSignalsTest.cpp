// Quit signals end the wait between frames at once, from whichever thread they land on.

#include "engine/backend/sdl/SdlQuitSignals.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <csignal>
#include <thread>

namespace {

using Engine::SdlQuitSignals;

// The handler a signal has now.
void (*handlerOf(int signal))(int) {
    struct sigaction current {};
    // With a null new action, sigaction only reports the current one and installs nothing.
    sigaction(signal, nullptr, &current);
    return current.sa_handler;
}

TEST(SdlQuitSignals, ASignalOnAnotherThreadEndsTheWaitAtOnceAndIsTakenOnce) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SdlQuitSignals signals;
        // Blocked here, so the signal is handled on the other thread.
        sigset_t only;
        sigemptyset(&only);
        sigaddset(&only, signal);
        // The mask is set before the thread starts, and a new thread inherits it, so the sender
        // has to unblock the signal for itself.
        pthread_sigmask(SIG_BLOCK, &only, nullptr);
        std::thread sender([signal] {
            sigset_t open;
            sigemptyset(&open);
            sigaddset(&open, signal);
            pthread_sigmask(SIG_UNBLOCK, &open, nullptr);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            // In a threaded program raise() signals the calling thread, so the handler runs here
            // and not on the thread that waits.
            raise(signal);
        });
        const auto start = SdlQuitSignals::Clock::now();
        // The signal comes after about 20 ms; the 30 s deadline only keeps a missed one from
        // hanging the test. Returning in under 10 s proves the signal ended the wait.
        signals.waitUntil(start + std::chrono::seconds(30));
        sender.join();
        pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
        EXPECT_LT(SdlQuitSignals::Clock::now() - start, std::chrono::seconds(10)) << signal;
        EXPECT_TRUE(signals.takePending()) << signal;
        EXPECT_FALSE(signals.takePending()) << "taken once";
    }
}

TEST(SdlQuitSignals, AWakeFromAnotherThreadEndsOneWaitAndIsNoQuit) {
    SdlQuitSignals signals;
    std::thread waker([&signals] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        signals.wake();
    });
    auto start = SdlQuitSignals::Clock::now();
    signals.waitUntil(start + std::chrono::seconds(30));
    waker.join();
    EXPECT_LT(SdlQuitSignals::Clock::now() - start, std::chrono::seconds(10));
    EXPECT_FALSE(signals.takePending());
    // The clock starts afresh, so a wake left over from the first wait would show as a return
    // before the 30 ms are up.
    start = SdlQuitSignals::Clock::now();
    signals.waitUntil(start + std::chrono::milliseconds(30));
    EXPECT_GE(SdlQuitSignals::Clock::now() - start, std::chrono::milliseconds(30)) << "the wake is used up";
}

TEST(SdlQuitSignals, AnIgnoredSignalStaysIgnoredAndHandlersComeBackAfterwards) {
    const auto before = handlerOf(SIGTERM);
    // Ignored before the object exists, because its handlers are in place as soon as it is
    // constructed.
    std::signal(SIGHUP, SIG_IGN);
    {
        SdlQuitSignals signals;
        EXPECT_NE(handlerOf(SIGTERM), before);
        // An ignored signal is discarded on delivery; had a handler replaced SIG_IGN,
        // takePending() would report it.
        raise(SIGHUP);
        EXPECT_FALSE(signals.takePending()) << "nohup keeps its meaning";
        const auto start = SdlQuitSignals::Clock::now();
        signals.waitUntil(start + std::chrono::milliseconds(30));
        EXPECT_GE(SdlQuitSignals::Clock::now() - start, std::chrono::milliseconds(30))
            << "no signal, a full wait";
    }
    EXPECT_EQ(handlerOf(SIGTERM), before);
    EXPECT_EQ(handlerOf(SIGHUP), SIG_IGN);
    // Signal dispositions belong to the whole process, so the ignore set above would otherwise
    // last into later tests.
    std::signal(SIGHUP, SIG_DFL);
}

} // namespace
