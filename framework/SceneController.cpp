#include "framework/SceneController.h"

#include "framework/SceneManager.h"

namespace Framework {

Engine::Routine SceneController::StartAsyncAction() {
    willLoad();
    // Stepped here rather than awaited as a child routine, so didLoad() follows the action's
    // last wait in the same frame.
    Engine::Routine action = doAsyncAction();
    while (action.step())
        co_await Engine::Instruction(action.instruction());
    if (auto error = action.error()) std::rethrow_exception(error);
    didLoad();
}

Engine::Routine SceneController::doAsyncAction() {
    co_await Engine::WaitFrame{};
}

void SceneController::start() {
    if (SceneManager* manager = SceneManager::GetInstance()) manager->ChangeController(this);
    initialize();
}

} // namespace Framework
