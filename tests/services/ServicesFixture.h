#pragma once

#include "engine/App.h"
#include "engine/DataFolder.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "framework/Settings.h"
#include "services/G.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

// A running headless app with a fresh data folder holding an empty preference store, whose log
// lines a test can read back.
class ServicesTest : public ::testing::Test {
protected:
    static constexpr float frameTime = 1.f / 30;

    void SetUp() override {
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '-');
        folder = std::filesystem::temp_directory_path() /
                 ("zorvanta-services-" + std::to_string(::getpid()) + "-" + test);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Engine::DataFolder::set(folder);
        Framework::Settings::Load();
        // On a file, so a test can tell what reached the disk by opening it again.
        Engine::Preferences::instance().open(folder / "preferences.json");
        Services::G::Reset();
        previousSink = Engine::Log::setSink(
            [this](Engine::Log::Level, const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override {
        Services::G::Reset();
        Engine::Log::setSink(previousSink);
        Engine::Preferences::instance().open({});
        Framework::Settings::Load();
        std::filesystem::remove_all(folder);
    }

    void wait(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / frameTime + 0.5f); ++i)
            app.frame(frameTime);
    }
    // A finger down and up at the middle of a state report's [x, y, w, h] rectangle.
    void tapAt(const Engine::Json::Value& rect) {
        const Engine::Vec2 at{rect[0].get<float>() + rect[2].get<float>() / 2,
                              backend.screenSize().y - (rect[1].get<float>() + rect[3].get<float>() / 2)};
        app.input().report(1, at, Engine::TouchPhase::Began);
        app.frame(frameTime);
        app.input().report(1, at, Engine::TouchPhase::Ended);
        app.frame(frameTime);
    }
    // The first item of a state report's list (buttons, texts) whose key has the value.
    static const Engine::Json::Value* find(const Engine::Json::Value& list, const std::string& key,
                                           const std::string& value) {
        for (const auto& item : list)
            if (item[key] == value) return &item;
        return nullptr;
    }
    std::filesystem::path write(const std::string& name, const std::string& text) const {
        std::ofstream(folder / name, std::ios::binary) << text;
        return folder / name;
    }
    long loggedMentioning(const std::string& part) const {
        return std::count_if(logged.begin(), logged.end(),
                             [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    std::filesystem::path folder;
    std::vector<std::string> logged;
    Engine::Log::Sink previousSink;
    Engine::HeadlessBackend backend;
    Engine::App app{backend};
};
