#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

namespace Framework {

// The one controller of a screen's scene. When its scene has loaded it registers as the scene
// manager's current controller and initializes; the manager then runs StartAsyncAction()
// (willLoad, doAsyncAction, didLoad) while the screen is still covered, and deinitializes it
// before the next scene is loaded. The dialog manager tells it when it loses and regains focus.
class SceneController : public Engine::Component {
public:
    virtual void Dispose() { deinitialize(); }

    void Focus(bool isFocus) { focus(isFocus); }
    // willLoad(), then doAsyncAction() to its end, then didLoad().
    Engine::Routine StartAsyncAction();

protected:
    friend class SceneManager;

    virtual void initialize() = 0;
    virtual void willLoad() = 0;
    virtual void didLoad() = 0;
    virtual void deinitialize() = 0;
    virtual void focus(bool isFocus) = 0;
    virtual void onPause() {}
    virtual void onResume() {}
    // Work done while the screen is entered; waits one frame unless a screen replaces it.
    virtual Engine::Routine doAsyncAction();

    // Registers with the scene manager, then initialize(). A subclass that overrides start()
    // calls this first.
    void start() override;
};

} // namespace Framework
