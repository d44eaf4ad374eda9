#pragma once

#include "engine/App.h"
#include "engine/backend/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

// A running app on the headless backend, stepped by hand at 30 frames per second.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float frameTime = 1.f / 30;

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            app.frame(frameTime);
    }
    void advance(float seconds) { step(static_cast<int>(seconds / frameTime + 0.5f)); }

    Engine::HeadlessBackend backend;
    Engine::App app{backend};
};
