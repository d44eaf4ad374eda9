/*
 * Instantiates the template at a given index under the shared parent, skipping empty slots.
 */
#include "core/EffectController.h"

#include "framework/Template.h"

namespace Core {

void EffectController::ShowEffect(int idx) {
    if (idx < 0 || idx >= static_cast<int>(Effects.size()) || !Effects[idx]) return;
    Effects[idx]->instantiate(EffectsParent);
}

} // namespace Core
