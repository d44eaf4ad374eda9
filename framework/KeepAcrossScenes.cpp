/*
 * Does its work in awake(), so no further call is needed.
 */
#include "framework/KeepAcrossScenes.h"

#include "engine/Node.h"

namespace Framework {

void KeepAcrossScenes::awake() {
    node().keepAcrossScenes();
}

} // namespace Framework
