/*
 * Runs a function on an SDL thread and hands what it throws to the thread that waits. The Worker
 * lives on the heap, so its address holds for the thread until join() returns, and its error is
 * read only after that.
 */
#include "engine/backend/sdl/SdlBackgroundTask.h"

#include <SDL.h>

#include <exception>
#include <utility>

namespace Engine {

struct SdlBackgroundTask::Worker {
    std::function<void()> work;
    std::exception_ptr error;
    SDL_Thread* thread = nullptr;

    static int run(void* self) {
        auto* worker = static_cast<Worker*>(self);
        try {
            worker->work();
        } catch (...) {
            worker->error = std::current_exception();
        }
        return 0;
    }
    void join() {
        // Clears the handle as it waits, since SDL allows one wait per thread: the destructor's
        // join after wait() then does nothing.
        if (thread) SDL_WaitThread(std::exchange(thread, nullptr), nullptr);
    }
};

SdlBackgroundTask::SdlBackgroundTask(std::function<void()> work)
    : _worker(std::make_unique<Worker>(Worker{std::move(work), nullptr, nullptr})) {
    _worker->thread = SDL_CreateThread(&Worker::run, "zorvanta-ahead", _worker.get());
    // No threads (the browser build) or none to be had: the work is done here.
    if (!_worker->thread) Worker::run(_worker.get());
}

SdlBackgroundTask::~SdlBackgroundTask() {
    _worker->join();
}

void SdlBackgroundTask::wait() {
    _worker->join();
    if (_worker->error) std::rethrow_exception(std::exchange(_worker->error, nullptr));
}

} // namespace Engine
