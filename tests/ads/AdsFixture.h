/*
 * Runs the real ads service against simulated SDKs, with time that moves only when a test asks for
 * it. SetUp gives the test an empty data folder, empty preferences, a captured log and a scene
 * with a Host node. The test then calls start, advances frames with step or wait, and looks at the
 * nodes on screen or at the log. Log lines and listener texts may arrive from other threads, so
 * each list has its own mutex. TearDown ends the service before it takes the rest apart.
 */
#pragma once

#include "ads/AdsService.h"
#include "ads/applovin/ApplovinAdsService.h"
#include "engine/App.h"
#include "engine/Component.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Preferences.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Settings.h"
#include "sdk/admob/MobileAds.h"
#include "sdk/testads/StandIn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

// What a subscriber heard, from whatever thread it was called on.
class Listener : public Engine::Component {
public:
    void heard(const std::string& text) {
        std::lock_guard lock(_mutex);
        _texts.push_back(text);
    }
    // Returns a copy made under the lock, so the caller can go through it while other threads keep
    // adding.
    std::vector<std::string> texts() const {
        std::lock_guard lock(_mutex);
        return _texts;
    }
    // Takes no lock itself: texts() does, and this mutex cannot be locked twice by one thread.
    size_t count() const { return texts().size(); }
    void clear() {
        std::lock_guard lock(_mutex);
        _texts.clear();
    }

private:
    // Mutable so that the const readers can lock it.
    mutable std::mutex _mutex;
    std::vector<std::string> _texts;
};

// The real ads service over the SDK stand-ins on the headless backend: AppLovin's object made
// first, as start-up makes it, loads that take one second, AdMob calling back on threads of
// its own.
class AdsTest : public ::testing::Test {
protected:
    static constexpr float frameTime = 1.f / 30;

    void SetUp() override {
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The process id and the test's name keep test processes running side by side in separate
        // folders; leftovers from an earlier run are removed below.
        folder = std::filesystem::temp_directory_path() /
                 ("zorvanta-ads-" + std::to_string(::getpid()) + "-" + sanitized(test));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // Comes before the settings and preferences are touched, so whatever they find through the
        // data folder belongs to this test.
        Engine::DataFolder::set(folder);
        Framework::Settings::Load();
        Engine::Preferences::instance().deleteAll();
        // The sink marks error lines with "error: ", so a test can tell the level from the text.
        // The former sink is kept for TearDown.
        previousSink = Engine::Log::setSink([this](Engine::Log::Level level, const std::string& line) {
            std::lock_guard lock(logMutex);
            log.push_back((level == Engine::Log::Level::Error ? "error: " : "") + line);
        });
        app.registerScene("Test", [] {});
        app.loadScene("Test");
        host = Engine::Node::create("Host")->addComponent<Listener>();
    }
    void TearDown() override {
        // Goes first, while the app and the log sink it may still use are in place.
        service.reset();
        // The test's sink holds `this`, so it must be replaced before the fixture is destroyed.
        Engine::Log::setSink(previousSink);
        Engine::Preferences::instance().deleteAll();
        Framework::Settings::Load();
        std::filesystem::remove_all(folder);
    }

    // AppLovin's object, then the service started in the mode.
    Ads::AdsService& start(Services::AdsBackfillMode mode) {
        Engine::Node::create(Ads::ApplovinAdsService::ReceiverName)->addComponent<Ads::ApplovinAdsService>();
        service = std::make_unique<Ads::AdsService>();
        // Initialize only returns a routine; the host runs it, and the frame below lets it advance
        // before the test gets the service.
        host->StartRoutine(service->Initialize(mode));
        step();
        return *service;
    }
    // Valid only after start(), which creates the object behind Instance().
    static Ads::ApplovinAdsService& applovin() { return *Ads::ApplovinAdsService::Instance(); }
    static Sdk::StandIn& admobStandIn() { return Sdk::Admob::MobileAds::Runtime(); }
    static Sdk::StandIn& applovinStandIn() { return Sdk::StandIn::Of("AppLovinStandIn", "Applovin"); }
    // Sets how a stand-in fills its loads: every N-th, or never (0).
    static void fill(Sdk::StandIn& standIn, int every) {
        auto behaviour = standIn.Behaviour();
        behaviour.fillEvery = every;
        standIn.SetBehaviour(behaviour);
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            app.frame(frameTime);
    }
    // Adding a half rounds to the nearest frame: 1.5 seconds is 45 frames even if the division
    // comes out just below 45.
    void wait(float seconds) { step(static_cast<int>(seconds / frameTime + 0.5f)); }

    // A live node of that name anywhere, or null.
    Engine::Node* find(const std::string& name) {
        Engine::Node* found = nullptr;
        // A depth-first search that stops at the first match. An inactive or dying node hides its
        // whole subtree. It is a std::function because the lambda calls itself.
        std::function<void(Engine::Node&)> visit = [&](Engine::Node& node) {
            if (found || !node.activeInHierarchy() || node.isDestroying()) return;
            if (node.name() == name) found = &node;
            for (const auto& child : node.children())
                visit(*child);
        };
        app.forEachRoot(visit);
        return found;
    }
    std::string textOf(const std::string& name) {
        Engine::Node* node = find(name);
        auto* text = node ? node->getComponent<Engine::Ui::Text>() : nullptr;
        return text ? text->text : "";
    }
    // The network named on the covering test ad, or empty when none is up.
    std::string adOnScreen() {
        const std::string network = textOf("TestAdNetwork");
        // Keeps the first word; a text without a space is returned whole, as find then gives npos.
        return network.empty() ? "" : network.substr(0, network.find(' '));
    }
    std::string bannerOnScreen() { return textOf("TestBannerNetwork"); }
    // A tap on the named overlay button, as a finger would make it.
    void press(const std::string& name) {
        Engine::Node* node = find(name);
        // A failed ASSERT leaves only this helper, so the calling test carries on after the
        // failure is recorded.
        ASSERT_NE(node, nullptr) << name;
        node->getComponent<Engine::Ui::Button>()->onClick();
        step();
    }
    // Counts whole lines that match exactly, including the "error: " that the sink puts in front.
    size_t logged(const std::string& line) {
        std::lock_guard lock(logMutex);
        return static_cast<size_t>(std::count(log.begin(), log.end(), line));
    }

    std::filesystem::path folder;
    Engine::Log::Sink previousSink;
    std::mutex logMutex;
    std::vector<std::string> log;
    // A 1080 x 1920 screen at 480 dpi, which is scale 3; the padding tests compute with these
    // numbers. It must stand before the app that is built from it.
    Engine::HeadlessBackend backend{{1080, 1920}, 480};
    Engine::App app{backend};
    Listener* host = nullptr;
    std::unique_ptr<Ads::AdsService> service;

private:
    static std::string sanitized(std::string name) {
        // A "/" would make a nested folder, and TearDown would remove only the inner one.
        std::replace(name.begin(), name.end(), '/', '-');
        return name;
    }
};
