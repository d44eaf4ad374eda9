/*
 * Turns its node at a steady angular speed, whatever the frame rate.
 */
#include "core/Rotator.h"

#include "engine/Node.h"
#include "engine/Time.h"

namespace Core {

void Rotator::update() {
    node().setLocalRotation(node().localRotation() + Speed * Engine::Time::deltaTime());
}

} // namespace Core
