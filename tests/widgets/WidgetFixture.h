#pragma once

#include "engine/Touch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "screens/art/ScreenShapes.h"
#include "tests/sound/SoundFixture.h"

// The sound fixture plus a full-screen canvas to put widgets on, and a finger to tap them.
class WidgetFixture : public SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        Screens::ScreenShapes::Register();
        canvas = &Engine::Ui::UiBuilder::canvas(nullptr, "Canvas", 0).node();
    }

    // Spreads controls over the screen so taps do not overlap.
    Engine::Vec2 nextPlace() {
        const Engine::Vec2 place{-300.f + 200.f * static_cast<float>(_placed % 4),
                                 600.f - 200.f * static_cast<float>(_placed / 4)};
        ++_placed;
        return place;
    }

    void press(Engine::Node& node) {
        step(); // lay out what was just built
        _finger = node.getComponent<Engine::Ui::RectTransform>()->screenRect().center();
        app.input().report(0, _finger, Engine::TouchPhase::Began);
        step();
    }
    void release() {
        app.input().report(0, _finger, Engine::TouchPhase::Ended);
        step();
    }
    void tap(Engine::Node& node) {
        press(node);
        release();
    }

    Engine::Node* canvas = nullptr;

private:
    int _placed = 0;
    Engine::Vec2 _finger;
};
