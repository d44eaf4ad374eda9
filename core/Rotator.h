#pragma once

#include "engine/Component.h"

namespace Core {

// Spins its node about the depth axis.
class Rotator : public Engine::Component {
public:
    // Degrees per second.
    float Speed = 1;

protected:
    void update() override;
};

} // namespace Core
