#pragma once

#include "engine/Tween.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Engine {

// Tweens played one after another, optionally looping (each pass restarts from the state at
// the beginning of the first pass). Can be paused, resumed and killed.
class Sequence : public TweenBase {
public:
    void append(std::shared_ptr<Tween> tween);
    void appendInterval(float seconds);
    // Pause before each pass: a looping attention cue (a pulse every few seconds) lets the
    // screen rest between its passes.
    float delay = 0;
    // Number of passes; -1 loops without end.
    int loops = 1;

    bool advance(float dt) override;
    void kill(bool complete) override;
    float secondsToMove() const override { return std::max(0.f, delay - _elapsed); }
    float secondsToEnd() const override;
    float passDuration() const;

private:
    struct Item {
        std::shared_ptr<Tween> tween; // null for an interval
        float start = 0;
        float length = 0;
    };
    void playTo(float position);
    void restartPass();

    std::vector<Item> _items;
    float _elapsed = 0;
    int _pass = 0;
    bool _finished = false;
};

} // namespace Engine
