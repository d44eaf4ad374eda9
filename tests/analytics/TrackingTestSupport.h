/*
 * Isolates each tracking test by resetting the manager before and after it, and sorts captured log
 * lines into info and everything else, so a test can check its output and its errors separately.
 */
#pragma once

#include "analytics/TrackingManager.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "tests/TestFolder.h"

#include "engine/Json.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Fresh tracking state, a data folder of its own and the debug log captured line by line.
class TrackingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Analytics::TrackingManager::Reset();
        _folder = FreshTestFolder("zorvanta-tracking");
        Engine::DataFolder::set(_folder);
        // The sink captures this, so tear-down has to put the earlier one back before the fixture
        // is destroyed.
        _previousSink = Engine::Log::setSink([this](Engine::Log::Level level, const std::string& line) {
            (level == Engine::Log::Level::Info ? lines : errors).push_back(line);
        });
    }

    void TearDown() override {
        Engine::Log::setSink(_previousSink);
        Analytics::TrackingManager::Reset();
        std::filesystem::remove_all(_folder);
    }

    std::vector<Engine::Json::Value> cloudEvents() const {
        std::vector<Engine::Json::Value> events;
        // If the file is missing, the first getline fails and the list comes back empty, without
        // an error.
        std::ifstream in(_folder / "analytics.jsonl");
        for (std::string line; std::getline(in, line);)
            events.push_back(Engine::Json::Parse(line));
        return events;
    }

    std::vector<std::string> lines;
    std::vector<std::string> errors;
    std::filesystem::path _folder;

private:
    Engine::Log::Sink _previousSink;
};
