// Ad events joined, left and raised from several threads at once, as SDK callbacks and the
// frame thread do. Built and run under ThreadSanitizer: a data race fails the run.

#include "services/AdEvent.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

// A subscriber that can be ended from outside, as a node ends its components.
class Target : public Engine::Lifetime {
public:
    ~Target() { endLife(); }
    void end() {
        endLife();
        ended = true;
    }
    void heard(const std::string&) {
        if (ended) ++calledAfterEnd;
        ++calls;
    }
    std::atomic<bool> ended = false;
    std::atomic<int> calls = 0;
    static inline std::atomic<int> calledAfterEnd = 0;
};

std::vector<std::unique_ptr<Target>> targets(int n) {
    std::vector<std::unique_ptr<Target>> made;
    for (int i = 0; i < n; ++i)
        made.push_back(std::make_unique<Target>());
    return made;
}

TEST(AdThreads, TwoThreadsJoiningAndLeavingAtOnceLoseNothing) {
    constexpr int perThread = 300;
    Services::AdEvent event;
    auto a = targets(perThread), b = targets(perThread);
    std::atomic<bool> done = false;
    std::thread raiser([&] {
        while (!done)
            event.Raise("tick");
    });
    const auto join = [&event](std::vector<std::unique_ptr<Target>>& mine) {
        for (auto& t : mine)
            event.Add({t.get(), &Target::heard});
    };
    const auto leave = [&event](std::vector<std::unique_ptr<Target>>& mine) {
        for (auto& t : mine)
            event.Remove({t.get(), &Target::heard});
    };
    std::thread first(join, std::ref(a)), second(join, std::ref(b));
    first.join();
    second.join();
    EXPECT_EQ(event.Count(), 2u * perThread) << "a subscription was lost";

    std::thread third(leave, std::ref(a)), fourth(leave, std::ref(b));
    third.join();
    fourth.join();
    done = true;
    raiser.join();
    EXPECT_EQ(event.Count(), 0u) << "a removal was lost";
}

TEST(AdThreads, NoHandlerRunsOnceItsTargetHasEnded) {
    Services::AdEvent event;
    auto all = targets(200);
    for (auto& t : all)
        event.Add({t.get(), &Target::heard});
    std::atomic<bool> done = false;
    // An SDK thread raising while the frame thread ends the subscribers one by one.
    std::thread sdk([&] {
        while (!done)
            event.Raise("closed");
    });
    for (auto& t : all) {
        t->end();
        std::this_thread::yield();
    }
    done = true;
    sdk.join();
    EXPECT_EQ(Target::calledAfterEnd, 0);
    EXPECT_EQ(event.Count(), 0u);
    all.clear(); // freed while the list still names them: nothing touches them
    event.Raise("after");
}

} // namespace
