#pragma once

#include "engine/Component.h"

namespace Framework {

// The cover shown while scenes change. Busy from each show or hide request until its animation
// has finished; requests made while busy are dropped.
class SceneTransition : public Engine::Component {
public:
    void Show(float durationInSeconds);
    void Hide(float durationInSeconds);
    bool isBusy() const { return _isLoading; }

protected:
    virtual void show2(float /*durationInSeconds*/) {}
    virtual void hide2(float /*durationInSeconds*/) {}
    // Subclasses call it when their animation has finished.
    void finished() { _isLoading = false; }

private:
    bool _isLoading = false;
};

} // namespace Framework
