#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace Stages {

// Runs independent pieces of work on a few threads. Each piece must write only its own result,
// so the outcome never depends on the thread count.
class Parallel {
public:
    static int Threads(int wanted) {
        return wanted > 0 ? wanted : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    }

    template <typename Body> static void For(int count, int threads, Body body) {
        std::atomic<int> next{0};
        auto work = [&] {
            for (int i; (i = next++) < count;)
                body(i);
        };
        std::vector<std::thread> helpers;
        for (int t = 1; t < std::min(Threads(threads), count); ++t)
            helpers.emplace_back(work);
        work();
        for (auto& helper : helpers)
            helper.join();
    }
};

} // namespace Stages
