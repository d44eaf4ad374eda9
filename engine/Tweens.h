#pragma once

#include "engine/Color.h"
#include "engine/Sequence.h"
#include "engine/Tween.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"

#include <functional>
#include <memory>

namespace Engine {

class Colorable;
class Node;
namespace Ui {
class CanvasGroup;
class RectTransform;
} // namespace Ui

// Starting tweens. Each returns the running tween (already playing from the next frame) so
// the caller can set its delay, easing and completion; each dies with its target node.
namespace Tweens {

std::shared_ptr<Tween> scale(Node& node, Vec3 to, float seconds);
std::shared_ptr<Tween> moveLocal(Node& node, Vec3 to, float seconds);
std::shared_ptr<Tween> move(Node& node, Vec3 worldTo, float seconds);
std::shared_ptr<Tween> rotate(Node& node, float degrees, float seconds);
std::shared_ptr<Tween> size(Ui::RectTransform& rect, Vec2 to, float seconds);
std::shared_ptr<Tween> anchorPos(Ui::RectTransform& rect, Vec2 to, float seconds);
std::shared_ptr<Tween> alpha(Ui::CanvasGroup& group, float to, float seconds);
// Fades a sprite, image or text (its colour's alpha).
std::shared_ptr<Tween> fade(Colorable& target, Node& node, float to, float seconds);
std::shared_ptr<Tween> color(Colorable& target, Node& node, Color to, float seconds);
// A number from `from` to `to`, handed to fn each frame; owned by node.
std::shared_ptr<Tween> value(Node& node, float from, float to, float seconds, std::function<void(float)> fn);

// An empty sequence on a target node; append tweens made above (they leave the manager and
// play inside the sequence).
std::shared_ptr<Sequence> sequence(Node& target);
void append(Sequence& sequence, const std::shared_ptr<Tween>& tween);

// Kills every tween whose target is node.
void killAll(Node& node, bool complete = false);

} // namespace Tweens
} // namespace Engine
