/*
 * Checks coroutines started on a node: when each kind of wait resumes, how one routine waits for
 * another and what ends a routine. The routines write to counters or lists held by the test, which
 * moves time on with step and compares the results. Expected frame numbers rest on a fixed step of
 * 1/30 second, so 15 steps make 0.5 s. The last test covers callbacks handed over from another
 * thread.
 */
#include "EngineFixture.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Time.h"

#include <stdexcept>
#include <thread>
#include <vector>

using namespace Engine;

namespace {

class RoutineTest : public EngineTest {
protected:
    void SetUp() override {
        app.registerScene("A", [] {});
        app.loadScene("A");
        owner = Node::create("owner");
    }
    Node* owner = nullptr;
    std::vector<std::string> log;
};

TEST_F(RoutineTest, EachKindOfWaitResumesWhenItShould) {
    // The list is a parameter and not a capture, because captures stay in the lambda object while
    // parameters are kept in the coroutine's own frame.
    auto waits = [](std::vector<std::string>& out) -> Routine {
        out.push_back("begin");
        co_await WaitFrame{};
        out.push_back("frame " + std::to_string(Time::frameCount()));
        co_await WaitSeconds{0.5f};
        out.push_back("seconds " + std::to_string(Time::frameCount()));
        // This wait ends later in the same frame in which it began, so both of the last entries
        // carry 16.
        co_await WaitEndOfFrame{};
        out.push_back("end of frame " + std::to_string(Time::frameCount()));
    };
    owner->StartRoutine(waits(log));
    EXPECT_EQ(log, std::vector<std::string>{"begin"}) << "a routine runs to its first wait at once";
    step();   // frame 1
    step(15); // 0.5 s after frame 1 is frame 16
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "frame 1", "seconds 16", "end of frame 16"}));
}

TEST_F(RoutineTest, AwaitingAnotherRoutineWaitsForItsEnd) {
    auto child = [](std::vector<std::string>& out) -> Routine {
        co_await WaitSeconds{0.2f};
        out.push_back("child done");
    };
    // The capture of child stays valid because this lambda object is a local that outlives the
    // steps below.
    auto parent = [&](std::vector<std::string>& out) -> Routine {
        co_await child(out);
        out.push_back("parent resumed");
    };
    owner->StartRoutine(parent(log));
    // Five steps make about 0.167 s, short of the child's 0.2 s. The three after them reach about
    // 0.267 s.
    step(5);
    EXPECT_TRUE(log.empty());
    step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"child done", "parent resumed"}));
}

TEST_F(RoutineTest, RoutineStopsWithItsOwnerAndWhenStopped) {
    auto forever = [](int& ticks) -> Routine {
        for (;;) {
            ++ticks;
            co_await WaitFrame{};
        }
    };
    int ownedTicks = 0, stoppedTicks = 0;
    owner->StartRoutine(forever(ownedTicks));
    RoutineHandle stopped = Node::create("other")->StartRoutine(forever(stoppedTicks));
    // Each counter is now 3: one tick on starting and one for each step. stop() takes effect at
    // once, so stoppedTicks stays there, while destroy() waits for the frame's end and allows one
    // more.
    step(2);
    owner->destroy();
    stopped.stop();
    EXPECT_FALSE(stopped.isRunning());
    step(3);
    EXPECT_EQ(ownedTicks, 4) << "the frame its owner is destroyed in still runs it, then never again";
    EXPECT_EQ(stoppedTicks, 3);
}

TEST_F(RoutineTest, AnErrorEndsOnlyThatRoutineAndIsLogged) {
    std::vector<std::string> errors;
    auto previous = Log::setSink([&](Log::Level, const std::string& line) { errors.push_back(line); });
    auto counting = [](int& ticks) -> Routine {
        for (;;) {
            ++ticks;
            co_await WaitFrame{};
        }
    };
    auto failsAfterAFrame = []() -> Routine {
        co_await WaitFrame{};
        throw std::runtime_error("boom");
    };
    auto failsAtOnce = []() -> Routine {
        throw 42;
        // Never reached, but it makes the lambda a coroutine. Without it the throw would leave the
        // plain call failsAtOnce() before StartRoutine was entered.
        co_return;
    };
    // Neighbours on both sides of the failing one in the same pass, and on the same owner.
    int before = 0, after = 0;
    owner->StartRoutine(counting(before));
    auto failed = owner->StartRoutine(failsAfterAFrame());
    // This one fails inside StartRoutine, before any frame, so its error is logged first although
    // it was started second.
    auto failedAtOnce = owner->StartRoutine(failsAtOnce());
    owner->StartRoutine(counting(after));
    step(3);
    // The sink writes to a local vector, so it must be replaced before the test returns.
    Log::setSink(previous);
    EXPECT_FALSE(failed.isRunning());
    EXPECT_FALSE(failedAtOnce.isRunning());
    EXPECT_EQ(before, 4) << "its first run and every frame, the failing one's frame too";
    EXPECT_EQ(after, 4);
    EXPECT_EQ(errors, (std::vector<std::string>{"routine ended with an unknown error",
                                                "routine ended with an error: boom"}));
}

TEST_F(RoutineTest, PostedCallbacksRunOnTheFrameThread) {
    int ran = 0;
    // join() ends the thread before ran is read, so the 0 below shows that post only queues the
    // callback.
    std::thread([&] { app.post([&] { ++ran; }); }).join();
    EXPECT_EQ(ran, 0);
    step();
    EXPECT_EQ(ran, 1);
}

} // namespace
