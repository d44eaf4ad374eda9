#pragma once

#include <functional>
#include <memory>

namespace Engine {

// Work begun now and waited for later: on an SDL thread of its own (SDL frees what it keeps for a
// thread, its error text, only for its own), or at once where SDL has no threads (the browser
// build). What the work throws comes out of wait(). A task not waited for is waited for when it
// goes, its error dropped.
class SdlBackgroundTask {
public:
    explicit SdlBackgroundTask(std::function<void()> work);
    ~SdlBackgroundTask();
    SdlBackgroundTask(const SdlBackgroundTask&) = delete;
    SdlBackgroundTask& operator=(const SdlBackgroundTask&) = delete;

    void wait();

private:
    struct Worker;
    std::unique_ptr<Worker> _worker;
};

} // namespace Engine
