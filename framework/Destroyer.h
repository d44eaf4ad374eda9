#pragma once

#include "engine/Component.h"

namespace Framework {

// Destroys its own node duration seconds after it starts (effects that clean up after
// themselves).
class Destroyer : public Engine::Component {
public:
    float duration = 1.0f;

protected:
    void start() override;
};

} // namespace Framework
