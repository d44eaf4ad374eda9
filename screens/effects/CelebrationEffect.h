#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vec2.h"

#include <string>
#include <vector>

namespace Engine::Ui {
class Image;
}

namespace Screens {

// A celebration that plays by itself once its node is shown: pieces (circles, stars, confetti)
// thrown from emitters, pulled by gravity and air drag, spinning and fading out. The node fills
// its parent; positions are reference pixels from the node's centre. When every piece has
// faded the effect hides its pieces and rests; it goes with the dialog that holds it.
class CelebrationEffect : public Engine::Component {
public:
    // One volley of pieces.
    struct Emitter {
        float delay = 0;     // seconds after the effect starts
        Engine::Vec2 origin; // where the pieces start
        int count = 20;
        std::string art = "circle";
        float size = 36; // reference pixels, varied by +-30 %
        float speedMin = 600, speedMax = 1200;
        float angle = 90, spread = 360; // direction in degrees (90 = up) and its full spread
        float life = 1.0f;              // seconds until a piece has faded
        float gravity = 0;              // reference pixels per second squared, downwards
        float drag = 1.5f;              // share of the speed lost per second
        float spin = 0;                 // degrees per second, either way
        bool shrink = true;             // pieces shrink as they fade
    };

    std::vector<Emitter> emitters;
    std::vector<Engine::Color> colors;

    // The five effects of the level complete dialog, by index.
    static void RegisterTemplates();
    static const std::vector<std::string>& TemplateNames();

protected:
    void start() override;
    void update() override;

private:
    struct Piece {
        Engine::Ui::Image* image = nullptr;
        Engine::Vec2 position, velocity;
        float size = 0, angle = 0, spin = 0, age = 0, life = 1, gravity = 0, drag = 0;
        bool shrink = true;
    };
    void emit(const Emitter& emitter);
    void step(Piece& piece, float dt);

    std::vector<bool> _fired;
    std::vector<Piece> _pieces;
    float _time = 0;
};

} // namespace Screens
