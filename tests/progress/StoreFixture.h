/*
 * Brings the shared settings, preference store and log sink to a known state around each test. A
 * derived fixture that overrides SetUp or TearDown must call these.
 */
#pragma once

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "framework/Settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A clean in-memory preference store with the built-in settings, and the error lines logged
// during the test.
class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Framework::Settings::Load();
        Engine::Preferences::instance().deleteAll();
        _previousSink = Engine::Log::setSink([this](Engine::Log::Level level, const std::string& line) {
            if (level == Engine::Log::Level::Error) errors.push_back(line);
        });
    }
    void TearDown() override {
        // The sink set in SetUp captures this, so it must be replaced before the fixture is
        // destroyed.
        Engine::Log::setSink(std::move(_previousSink));
        Engine::Preferences::instance().deleteAll();
        Framework::Settings::Load();
    }

    static Engine::Preferences& store() { return Engine::Preferences::instance(); }

    std::vector<std::string> errors;

private:
    Engine::Log::Sink _previousSink;
};
