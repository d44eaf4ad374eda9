#pragma once

#include "engine/Component.h"

#include <functional>

namespace Framework {

// A dialog's open and close animation. Busy from each show or hide request until that
// animation has finished; requests made while busy are dropped.
class DialogTranstion : public Engine::Component {
public:
    void BeforeShow() { beforeShow(); }
    void Show(float durationInSeconds);
    void Hide(float durationInSeconds);
    bool isBusy() const { return _isLoading; }

protected:
    virtual void beforeShow() {}
    virtual void show(float /*durationInSeconds*/) {}
    virtual void hide(float /*durationInSeconds*/) {}
    // A completion callback that ends the busy state, safe to run after the dialog is gone.
    std::function<void()> finishedCallback();

private:
    bool _isLoading = false;
};

} // namespace Framework
