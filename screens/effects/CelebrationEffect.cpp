/*
 * Plays particle effects built from UI images. Each effect is a template that creates a node with
 * a component and its list of emitters; start() prepares one fired flag per emitter, and update()
 * launches the emitters whose delay has passed and then moves the pieces still active. A piece's
 * motion lives in its own record, and step() copies it to the image's node. Finished pieces are
 * deactivated but stay in the list.
 */
#include "screens/effects/CelebrationEffect.h"

#include "core/ColorUtil.h"
#include "engine/Node.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "framework/XRandom.h"
#include "screens/LayoutKit.h"

#include <algorithm>
#include <cmath>

namespace Screens {

using Engine::Color;
using Engine::Vec2;
namespace Ui = Engine::Ui::UiBuilder;

namespace {

constexpr float degrees = 3.14159265f / 180.f;

// The app's random source, so a seeded scripted run looks the same each time.
float unit() {
    return Framework::XRandom::NextFloat();
}

// Bright colours of the stage palette, one from each mode, plus gold.
std::vector<Color> festiveColors() {
    // Indices 0, 3, 6 up to 18 give seven colours, eight with the gold.
    std::vector<Color> colors{LayoutKit::Gold};
    for (int i = 0; i < 20; i += 3)
        colors.push_back(Core::ColorUtil::PanelColors[static_cast<size_t>(i)]);
    return colors;
}

Engine::Node* effectNode(Engine::Node* parent, const std::string& name) {
    auto& rt = Ui::fill(*parent, name);
    return &rt.node();
}

using Emitter = CelebrationEffect::Emitter;

// Angle and spread keep their defaults, so the circles fly out in every direction.
Emitter burst(Vec2 origin, float delay, int count) {
    Emitter e;
    e.origin = origin;
    e.delay = delay;
    e.count = count;
    e.size = 34;
    e.speedMin = 700;
    e.speedMax = 1400;
    e.life = 0.9f;
    e.drag = 2.2f;
    e.gravity = 500;
    return e;
}

// Starts high above the centre and throws downwards in a fan from -160 to -20 degrees; the drag
// holds the fall back.
Emitter confettiRain() {
    Emitter e;
    e.origin = {0, 1050};
    e.count = 80;
    e.art = "confetti";
    e.size = 44;
    e.speedMin = 200;
    e.speedMax = 900;
    e.angle = -90;
    e.spread = 140;
    e.life = 3.0f;
    e.gravity = 420;
    e.drag = 1.2f;
    e.spin = 360;
    e.shrink = false;
    return e;
}

Emitter starRing(float delay) {
    Emitter e;
    e.delay = delay;
    e.origin = {0, 120};
    e.count = 14;
    e.art = "star";
    e.size = 70;
    e.speedMin = 800;
    e.speedMax = 1100;
    e.life = 1.2f;
    e.drag = 2.0f;
    e.spin = 200;
    return e;
}

// Fires upwards from below the centre. The pair mirrors itself when the angles add up to 180, as
// 62 and 118 do; a spread of 30 makes 62 cover 47 to 77 degrees.
Emitter cannon(float x, float angle) {
    Emitter e;
    e.origin = {x, -980};
    e.count = 45;
    e.art = "confetti";
    e.size = 40;
    e.speedMin = 1900;
    e.speedMax = 3100;
    e.angle = angle;
    e.spread = 30;
    e.life = 2.6f;
    e.gravity = 1400;
    e.drag = 1.0f;
    e.spin = 540;
    e.shrink = false;
    return e;
}

void addEffect(const std::string& name, std::vector<Emitter> emitters) {
    Engine::Templates::add(name, [name, emitters](Engine::Node* parent) {
        Engine::Node* node = effectNode(parent, name);
        auto* effect = node->addComponent<CelebrationEffect>();
        // Must be set before start() runs, which sizes its flags from this list.
        effect->emitters = emitters;
        effect->colors = festiveColors();
        return node;
    });
}

} // namespace

// The order is fixed: RegisterTemplates() picks its names by index.
const std::vector<std::string>& CelebrationEffect::TemplateNames() {
    static const std::vector<std::string> names = {"Effect_Burst", "Effect_Confetti", "Effect_Stars",
                                                   "Effect_Fireworks", "Effect_Complete"};
    return names;
}

void CelebrationEffect::RegisterTemplates() {
    const auto& names = TemplateNames();
    addEffect(names[0], {burst({0, 120}, 0, 36), burst({0, 120}, 0.12f, 24)});
    addEffect(names[1], {confettiRain()});
    addEffect(names[2], {starRing(0), starRing(0.25f)});
    addEffect(names[3], {burst({-260, 520}, 0, 26), burst({280, 380}, 0.3f, 26), burst({-60, 760}, 0.6f, 30),
                         burst({200, 820}, 0.9f, 22)});
    addEffect(names[4], {cannon(-560, 62), cannon(560, 118)});
}

void CelebrationEffect::start() {
    // Emitters added after this would have no flag, and update() would read past the end.
    _fired.assign(emitters.size(), false);
    // emit() takes a remainder by the number of colours, so the list must not be empty.
    if (colors.empty()) colors.push_back(LayoutKit::Gold);
}

void CelebrationEffect::emit(const Emitter& emitter) {
    for (int i = 0; i < emitter.count; ++i) {
        Piece p;
        // A factor from 0.7 to 1.3: size 40 gives 28 to 52.
        const float size = emitter.size * (0.7f + 0.6f * unit());
        // The remainder covers a random value of exactly 1: with eight colours, index 8 wraps to
        // 0.
        const Color color =
            colors[static_cast<size_t>(unit() * static_cast<float>(colors.size())) % colors.size()];
        p.image = &Ui::image(node(), "Piece", Engine::Sprite{emitter.art, {size, size}},
                             emitter.art == "confetti" ? Vec2{size, size * 0.55f} : Vec2{size, size}, color);
        // Keeps flying pieces from catching taps meant for the controls beneath.
        p.image->raycastTarget = false;
        const float direction = (emitter.angle + (unit() - 0.5f) * emitter.spread) * degrees;
        const float speed = emitter.speedMin + (emitter.speedMax - emitter.speedMin) * unit();
        p.position = emitter.origin;
        p.velocity = {std::cos(direction) * speed, std::sin(direction) * speed};
        p.size = size;
        p.angle = unit() * 360;
        p.spin = (unit() - 0.5f) * 2 * emitter.spin;
        p.life = emitter.life * (0.75f + 0.5f * unit());
        p.gravity = emitter.gravity;
        p.drag = emitter.drag;
        p.shrink = emitter.shrink;
        _pieces.push_back(p);
        // A step of zero time only puts the node at its starting place, angle and scale.
        step(_pieces.back(), 0);
    }
}

void CelebrationEffect::step(Piece& p, float dt) {
    p.age += dt;
    // The floor at 0 matters on a long frame: drag 2.2 over 0.5 s gives -0.1, which would turn the
    // piece round.
    p.velocity = p.velocity * std::max(0.f, 1 - p.drag * dt);
    p.velocity.y -= p.gravity * dt;
    p.position = p.position + p.velocity * dt;
    p.angle += p.spin * dt;
    const float t = std::clamp(p.age / p.life, 0.f, 1.f);
    auto* rt = p.image->node().getComponent<Engine::Ui::RectTransform>();
    rt->anchoredPosition = p.position;
    p.image->node().setLocalRotation(p.angle);
    // Full strength for the first half of its life, then a fade (and shrink) to nothing.
    const float fade = t < 0.5f ? 1.f : 1 - (t - 0.5f) * 2;
    // With shrink on, a piece at three quarters of its life has fade 0.5 and scale 0.7, and it
    // ends at 0.4.
    const float scale = p.shrink ? 0.4f + 0.6f * fade : 1.f;
    p.image->node().setLocalScale({scale, scale, 1});
    p.image->setColor(p.image->color().withAlpha(fade));
    // update() skips inactive nodes, so this also ends the piece's motion.
    if (t >= 1) p.image->node().setActive(false);
}

void CelebrationEffect::update() {
    const float dt = Engine::Time::deltaTime();
    _time += dt;
    for (size_t i = 0; i < emitters.size(); ++i) {
        // A long frame may pass several delays, and those emitters then fire together.
        if (_fired[i] || _time < emitters[i].delay) continue;
        _fired[i] = true;
        emit(emitters[i]);
    }
    // Runs after the launches, so the list does not grow while it is being walked.
    for (Piece& p : _pieces)
        if (p.image->node().activeSelf()) step(p, dt);
}

} // namespace Screens
