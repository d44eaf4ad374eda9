/*
 * Runs an endless scale pulse on a target node from enable to disable.
 */
#include "screens/widgets/JumpScale.h"

#include "engine/Node.h"
#include "engine/Tweens.h"

namespace Screens {

namespace {
constexpr float startDelay = 3.0f;
struct Step {
    float scale;
    float seconds;
};
// Factors of the normal scale: a target at 2 goes to 2.3, 1.7 and back to 2 in 0.55 seconds.
constexpr Step pulse[] = {{1.15f, 0.25f}, {0.85f, 0.25f}, {1.0f, 0.05f}};
} // namespace

JumpScale::JumpScale(Engine::Node* target)
    : _target(target ? target->handle() : Engine::Handle<Engine::Node>()) {}

void JumpScale::onEnable() {
    Engine::Node* target = _target.get();
    if (!target) return;
    // Comes before the scale is read, so that a size from mid-pulse is not taken as normal.
    stopTweenIfAny();
    const Engine::Vec3 normal = target->localScale();
    _seq = Engine::Tweens::sequence(*target);
    for (const Step& step : pulse)
        Engine::Tweens::append(*_seq, Engine::Tweens::scale(*target, normal * step.scale, step.seconds));
    _seq->delay = startDelay;
    _seq->loops = -1;
}

void JumpScale::onDisable() {
    stopTweenIfAny();
}

void JumpScale::stopTweenIfAny() {
    if (!_seq) return;
    _seq->kill(true);
    _seq.reset();
}

} // namespace Screens
