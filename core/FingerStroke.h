#pragma once

#include "engine/Component.h"
#include "engine/Vec2.h"

namespace Engine {
class Node;
}

namespace Core {

// The short stroke from the line's end toward the finger while the finger is between cells, so
// the line stays attached to it. It reaches no farther than the end cell's edge.
class FingerStroke : public Engine::Component {
public:
    // A hidden stroke under parent, drawn like the line.
    static FingerStroke& Build(Engine::Node* parent);

    // From the centre of the line's end cell toward the finger, both world points.
    void Follow(Engine::Vec2 endCentre, Engine::Vec2 finger);
    void Hide();
};

} // namespace Core
