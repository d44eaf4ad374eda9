#pragma once

#include "engine/Component.h"

namespace Framework {

// Makes its node's tree survive scene changes as soon as it is added.
class KeepAcrossScenes : public Engine::Component {
protected:
    void awake() override;
};

} // namespace Framework
