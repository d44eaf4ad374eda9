/*
 * Schedules the node's destruction from start(), so duration must be set before then.
 */
#include "framework/Destroyer.h"

#include "framework/Assets.h"

namespace Framework {

void Destroyer::start() {
    Assets::Destroy(&node(), duration);
}

} // namespace Framework
