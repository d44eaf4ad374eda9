#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"

#include <memory>

namespace Engine {
class Node;
}

namespace Screens {

// Draws the eye to a control: after three seconds it swells, shrinks and settles, over and
// over, while its object is shown.
class JumpScale : public Engine::Component {
public:
    explicit JumpScale(Engine::Node* target);

    // Stops the pulse, leaving the target at its normal size.
    void stopTweenIfAny();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Engine::Handle<Engine::Node> _target;
    std::shared_ptr<Engine::Sequence> _seq;
};

} // namespace Screens
