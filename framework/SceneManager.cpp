/*
 * Splits a scene change into a part that runs at once and a routine that runs over later frames.
 * GoToScene() and loadScene() end the old screen and ask for the cover; LoadSceneAsync() then
 * loads, enters and uncovers. The two halves meet in _currentController, which is emptied before
 * the load and filled by the new controller through ChangeController(). Nodes and components are
 * held as handles and looked up again at each use.
 */
#include "framework/SceneManager.h"

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "framework/DialogManager.h"
#include "framework/SceneController.h"
#include "framework/SceneTransition.h"

namespace Framework {

SceneManager::SceneManager(SceneTransition& transition, Engine::Node& loading)
    : _transition(transition.handle<SceneTransition>()), _loading(loading.handle()) {}

void SceneManager::awake() {
    _instance = handle<SceneManager>();
    if (Engine::Node* loading = _loading.get()) loading->setActive(false);
}

void SceneManager::GoToScene(const std::string& sceneName) {
    // With no current controller the scene loads uncovered and without the wait, and dialogs are
    // left alone.
    if (!Current()) {
        loadScene(sceneName, false);
        return;
    }
    if (DialogManager* dialogs = DialogManager::GetInstance()) dialogs->ForceCloseAll();
    loadScene(sceneName, true);
}

void SceneManager::ChangeController(SceneController* controller) {
    _currentController = Engine::handleOf(controller);
}

void SceneManager::loadScene(const std::string& sceneName, bool hasTransition) {
    if (SceneController* current = Current()) {
        current->deinitialize();
        // Emptied so that a new scene without a controller does not get the old one entered again:
        // LoadSceneAsync() enters whatever Current() returns after the load.
        _currentController = {};
    }
    _isSceneLoading = true;
    if (hasTransition) showTransition();
    StartRoutine(LoadSceneAsync(sceneName, hasTransition));
}

// sceneName is taken by value because the routine outlives the call that passed it.
Engine::Routine SceneManager::LoadSceneAsync(std::string sceneName, bool hasTransition) {
    if (hasTransition) co_await Engine::WaitSeconds{TRANSITION_TIME};
    auto load = Engine::App::get().loadSceneAsync(sceneName);
    while (!load->isDone)
        co_await Engine::WaitFrame{};
    // The new scene's controller registered itself in its start step, before the load finished.
    // Its entry routine is stepped from here, so the fade-in begins in the frame didLoad()
    // returns; stepping stops if the controller goes away meanwhile.
    if (SceneController* controller = Current()) {
        // Tested before each step, since resuming the entry routine would run a member function of
        // a destroyed controller.
        const auto alive = controller->handle<SceneController>();
        Engine::Routine entry = controller->StartAsyncAction();
        while (alive && entry.step())
            co_await Engine::Instruction(entry.instruction());
        if (auto error = entry.error()) logEntryFailure(sceneName, error);
    }
    if (hasTransition) hideTransition();
    // Cleared once hiding has been requested, without waiting for its animation to end.
    _isSceneLoading = false;
}

// A screen that fails to enter must not leave the app covered for good: log it and uncover.
void SceneManager::logEntryFailure(const std::string& sceneName, std::exception_ptr error) {
    // Rethrowing gives access to the message inside the exception_ptr. error must not be null,
    // which the caller has checked.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Engine::Log::error("entering scene " + sceneName + " failed: " + e.what());
    } catch (...) {
        Engine::Log::error("entering scene " + sceneName + " failed");
    }
}

void SceneManager::showTransition() {
    if (SceneTransition* transition = _transition.get()) transition->Show(TRANSITION_TIME);
}

void SceneManager::hideTransition() {
    if (SceneTransition* transition = _transition.get()) transition->Hide(TRANSITION_TIME);
}

void SceneManager::ShowLoading() {
    if (SceneController* current = Current()) current->onPause();
    if (Engine::Node* loading = _loading.get()) loading->setActive(true);
}

void SceneManager::HideLoading() {
    if (SceneController* current = Current()) current->onResume();
    if (Engine::Node* loading = _loading.get()) loading->setActive(false);
}

} // namespace Framework
