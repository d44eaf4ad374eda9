#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

#include <exception>
#include <string>

namespace Engine {
class Node;
}

namespace Framework {

class SceneController;
class SceneTransition;

// Switches screens by name: closes the open dialogs, deinitializes the current screen, covers
// the screen, loads the new scene in the background, enters its controller while covered, then
// uncovers. Lives for the whole app in the start-up scene, kept across scene changes, together
// with its transition and loading indicator.
class SceneManager : public Engine::Component {
public:
    static constexpr float TRANSITION_TIME = 0.5f;

    // transition: the scene change cover; loading: the waiting layer (hidden from the start).
    SceneManager(SceneTransition& transition, Engine::Node& loading);

    static SceneManager* GetInstance() { return _instance.get(); }

    void GoToScene(const std::string& sceneName);
    SceneController* Current() const { return _currentController.get(); }
    void ChangeController(SceneController* controller);
    bool IsSceneLoading() const { return _isSceneLoading; }

    // Pause or resume the current screen around the loading indicator.
    void ShowLoading();
    void HideLoading();

protected:
    void awake() override;

private:
    void loadScene(const std::string& sceneName, bool hasTransition);
    Engine::Routine LoadSceneAsync(std::string sceneName, bool hasTransition);
    static void logEntryFailure(const std::string& sceneName, std::exception_ptr error);
    void showTransition();
    void hideTransition();

    static inline Engine::Handle<SceneManager> _instance;

    Engine::Handle<SceneTransition> _transition;
    Engine::Handle<Engine::Node> _loading;
    Engine::Handle<SceneController> _currentController;
    bool _isSceneLoading = false;
};

} // namespace Framework
