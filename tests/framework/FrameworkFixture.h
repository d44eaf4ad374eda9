#pragma once

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/backend/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A running app on the headless backend with two empty scenes, stepped at 30 frames per second,
// and the log lines written meanwhile.
class FrameworkTest : public ::testing::Test {
protected:
    static constexpr float frameTime = 1.f / 30;

    FrameworkTest() {
        app.registerScene("A", [] {});
        app.registerScene("B", [] {});
        app.loadScene("A");
        previousSink = Engine::Log::setSink(
            [this](Engine::Log::Level, const std::string& line) { logged.push_back(line); });
    }
    ~FrameworkTest() override { Engine::Log::setSink(previousSink); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            app.frame(frameTime);
    }
    // Loads a scene the way screens change: in the background, done at the next frame.
    void changeScene(const std::string& name) {
        app.loadSceneAsync(name);
        step();
    }

    Engine::HeadlessBackend backend;
    Engine::App app{backend};
    std::vector<std::string> logged;
    Engine::Log::Sink previousSink;
};
