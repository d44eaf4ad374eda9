/*
 * Starts routines through a wrapper that watches for a value of the wanted type and keeps it, or
 * the error, for the caller. Such a value ends the wrapper; other yields and waits pass through to
 * the scheduler. Tests step the app and then read the result.
 */
#include "FrameworkFixture.h"

#include "engine/Node.h"
#include "framework/RoutineExtensions.h"

#include <stdexcept>

namespace {

using Framework::RoutineExtensions;

class RoutineExtensionsTest : public FrameworkTest {
protected:
    Engine::Node* owner = Engine::Node::create("Owner");
};

Engine::Routine answerAfterAFrame() {
    co_await Engine::WaitFrame{};
    co_yield 42;
    // The wrapper stops at the yielded 42, so this throw would show up in the result if the
    // routine were resumed once more.
    throw std::logic_error("never advanced past its result");
}

Engine::Routine failAfterAFrame() {
    co_await Engine::WaitFrame{};
    throw std::runtime_error("no network");
}

// Waits that are not the result are handed on: a value of another type, then a few seconds.
Engine::Routine answerAfterOtherWaits(int& resumed) {
    co_yield std::string("not the answer");
    ++resumed;
    co_await Engine::WaitSeconds{0.5f};
    ++resumed;
    co_yield 7;
}

TEST_F(RoutineExtensionsTest, AProducedValueEndsTheWrapperAfterItsWait) {
    auto result = RoutineExtensions::StartRoutine<int>(*owner, answerAfterAFrame());
    EXPECT_TRUE(result->handle.isRunning());
    EXPECT_EQ(result->Value(), 0) << "the default until a value is produced";
    step();
    EXPECT_FALSE(result->handle.isRunning());
    EXPECT_EQ(result->Value(), 42);
    step();
    EXPECT_EQ(result->e, nullptr);
}

TEST_F(RoutineExtensionsTest, AnErrorIsKeptAndValueRaisesIt) {
    auto result = RoutineExtensions::StartRoutine<int>(*owner, failAfterAFrame());
    step();
    EXPECT_FALSE(result->handle.isRunning());
    // The error surfaces here, when the value is asked for, and not in the step that ran the
    // routine.
    EXPECT_THROW(result->Value(), std::runtime_error);
}

TEST_F(RoutineExtensionsTest, OtherWaitsWorkUnchanged) {
    int resumed = 0;
    auto result = RoutineExtensions::StartRoutine<int>(*owner, answerAfterOtherWaits(resumed));
    step();
    EXPECT_EQ(resumed, 1) << "a value of another type is a one-frame wait";
    // The half-second wait begins in the first step. Fourteen more frames are 0.47 s, too short;
    // the fifteenth completes it.
    step(14);
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(result->handle.isRunning());
    step();
    EXPECT_EQ(resumed, 2);
    EXPECT_EQ(result->Value(), 7);
}

} // namespace
