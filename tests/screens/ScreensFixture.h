/*
 * Runs the game without a window or a real ad SDK and gives the screen tests a player's hands and
 * eyes. SetUp resets the process-wide services, settings and preferences and registers the scenes;
 * a test then loads the start-up scene and steps the app in fixed frames. Touches go in through
 * the app's input, and results are read from the nodes, the dialogs, the preferences, the fake ads
 * and the collected error lines. Anything stored that a screen reads while opening must be set
 * before the steps that open it. TearDown undoes the global changes, since the next test shares
 * the same process.
 */
#pragma once

#include "analytics/TrackingManager.h"
#include "core/Panel.h"
#include "core/PanelTemplate.h"
#include "engine/App.h"
#include "engine/AudioClips.h"
#include "engine/Camera.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Preferences.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/ui/RectTransform.h"
#include "framework/DialogController.h"
#include "framework/DialogManager.h"
#include "framework/SceneManager.h"
#include "framework/Settings.h"
#include "progress/GameConfig.h"
#include "progress/PreferenceHelper.h"
#include "screens/ScreensRegistry.h"
#include "screens/sound/Audio.h"
#include "screens/widgets/XText.h"
#include "services/Entrance.h"
#include "services/G.h"
#include "services/NullAdsService.h"
#include "tests/TestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// An ads service whose interstitial and rewarded video can be made ready, and whose events a
// test raises by hand, as the ad SDK would.
class FakeAds : public Services::NullAdsService {
public:
    // The service is made inside a factory and owned elsewhere, so this is how a test gets at the
    // instance in use.
    static inline FakeAds* last = nullptr;
    FakeAds() { last = this; }
    ~FakeAds() override {
        // A newer fake may have been made before this one goes. Only the fake still registered
        // clears the pointer, so the newer one stays reachable.
        if (last == this) last = nullptr;
    }

    bool interstitialLoaded = false;
    bool rewardedLoaded = false;
    // Counts of the calls received. Showing or loading changes nothing else, so a test sets the
    // loaded flags and raises the events itself.
    int interstitialsShown = 0, rewardedShown = 0, rewardedLoads = 0;

    bool IsInterstitialLoaded() override { return interstitialLoaded; }
    void ShowInterstitial() override { ++interstitialsShown; }
    bool IsRewardedAdLoaded() override { return rewardedLoaded; }
    void ShowRewardedAd() override { ++rewardedShown; }
    void LoadRewardedAd() override { ++rewardedLoads; }

    void AddInterstitialCloseEvent(Services::AdEventHandler h) override { add(interstitialClose, h); }
    void RemoveInterstitialCloseEvent(const Services::AdEventHandler& h) override {
        remove(interstitialClose, h);
    }
    void AddRewardedAdReceivedRewardEvent(Services::AdEventHandler h) override { add(reward, h); }
    void RemoveRewardedAdReceivedRewardEvent(const Services::AdEventHandler& h) override {
        remove(reward, h);
    }
    void AddRewardedAdClosedEvent(Services::AdEventHandler h) override { add(rewardedClose, h); }
    void RemoveRewardedAdClosedEvent(const Services::AdEventHandler& h) override { remove(rewardedClose, h); }

    // Takes the list by value: a handler may remove itself or add another while it runs, and that
    // would upset a loop over the live list.
    static void raise(std::vector<Services::AdEventHandler> handlers) {
        for (const auto& h : handlers)
            h("TestAdapter");
    }

    // Public so that a test can pass one to raise(), which decides both which event happens and
    // when.
    std::vector<Services::AdEventHandler> interstitialClose, reward, rewardedClose;

private:
    static void add(std::vector<Services::AdEventHandler>& list, const Services::AdEventHandler& h) {
        list.push_back(h);
    }
    static void remove(std::vector<Services::AdEventHandler>& list, const Services::AdEventHandler& h) {
        // Removes every handler equal to this one, so a handler added twice is gone after one
        // removal.
        std::erase(list, h);
    }
};

// The whole game on the headless backend: the start-up scene with the real screens, a fresh
// store and data folder, the fake ads service, and silent clips for every sound.
class ScreensTest : public ::testing::Test {
protected:
    static constexpr float frameTime = 1.f / 30;

    void SetUp() override {
        folder = FreshTestFolder("zorvanta-screens");
        Engine::DataFolder::set(folder);
        Framework::Settings::Load();
        // Both switches are turned off after Load(), because loading afterwards could bring back
        // the configured values.
        Framework::Settings::Set("IsEnableCloudAnalytic", false);
        Framework::Settings::Set("IsEnableConsoleLog", false);
        Engine::Preferences::instance().deleteAll();
        Analytics::TrackingManager::Reset();
        Services::G::Reset();
        // Only the ads factory is filled in. A test that needs another service passes a full set
        // of its own before start-up.
        Services::G::Factories factories;
        factories.AdsService = [] { return std::make_unique<FakeAds>(); };
        Services::G::SetFactories(factories);
        // The sink holds this fixture's address, so TearDown has to put the previous one back
        // before the object is destroyed. Only error lines are kept; tests use them to show that a
        // flow ran without trouble.
        previousSink = Engine::Log::setSink([this](Engine::Log::Level level, const std::string& line) {
            if (level == Engine::Log::Level::Error) errors.push_back(line);
        });
        using S = C::Audio::Sound;
        std::vector<std::string> clips = {S::ButtonClick,   S::OpenStage, S::Hint,
                                          S::LevelComplete, S::Complete,  C::Audio::Music::Bg1};
        // The line and win sounds are lists of names, so they are appended to the single ones.
        clips.insert(clips.end(), S::DrawLines.begin(), S::DrawLines.end());
        clips.insert(clips.end(), S::SEWins.begin(), S::SEWins.end());
        for (const auto& name : clips)
            Engine::AudioClips::add({name, 8000, 1, {0, 0}});
        Screens::RegisterAll(app);
        Services::Entrance::RegisterStartupScene(app, &Screens::CreateLongLivedObjects);
    }

    void TearDown() override {
        // The app and the backend are members and still exist here, so the services are let go
        // while the engine they may use is alive.
        Services::G::Reset();
        Analytics::TrackingManager::Reset();
        Engine::AudioClips::clear();
        Engine::Log::setSink(previousSink);
        Engine::Preferences::instance().deleteAll();
        // Loads the settings again because SetUp() overrode two of them.
        Framework::Settings::Load();
        std::filesystem::remove_all(folder);
    }

    // Start-up, then the home screen fully shown.
    void startUp() {
        app.loadScene(Services::Entrance::SceneName);
        wait(3);
    }
    void wait(float seconds) {
        // Rounds to the nearest whole frame; a plain cast could lose one to float error. At 30
        // frames a second, 0.5 s gives 15 frames and 0.7 s gives 21, while less than half a frame
        // gives none.
        for (int i = 0; i < static_cast<int>(seconds / frameTime + 0.5f); ++i)
            app.frame(frameTime);
    }
    // Needs a living FakeAds, so the ads service must have been made before the first call.
    static FakeAds& ads() { return *FakeAds::last; }
    // Opens a dialog directly, without the play that would normally lead to it. The result has the
    // base type; cast it to reach a dialog's own fields.
    static Framework::DialogController* show(const char* name,
                                             std::shared_ptr<Framework::DialogData> data = nullptr) {
        return Framework::DialogManager::GetInstance()->Show(name, std::move(data));
    }

    // From a first start to the game screen at a stored stage, the stage's cells shown.
    void playStage(Progress::StageMode mode, int level, int stage) {
        // Unlocking and storing come before startUp(), so the home screen already finds a stage
        // that its play button will start.
        unlock(mode, level, stage);
        Progress::PreferenceHelper::SetLastPlayMode(mode);
        Progress::PreferenceHelper::SetLastLevel(level);
        Progress::PreferenceHelper::SetLastStageNumber(stage);
        startUp();
        tap("PlayBt");
        wait(2);
    }
    // Makes a stage one the player could pick, as progress would have: its mode released and
    // the level unlocked up to it (home's play button starts no other).
    static void unlock(Progress::StageMode mode, int level, int stage) {
        using Progress::PreferenceHelper;
        struct Mode {
            const Progress::ModeProgress* progress;
            void (*release)(bool);
        };
        // Indexed by the value of the mode, so the order must follow the enum. Beginner has no
        // release function because it is open from the start.
        static const Mode modes[] = {
            {&PreferenceHelper::Beginner, nullptr},
            {&PreferenceHelper::Expert, &PreferenceHelper::SetReleasedExpert},
            {&PreferenceHelper::Professional, &PreferenceHelper::SetReleasedProfessional},
            {&PreferenceHelper::Master, &PreferenceHelper::SetReleasedMaster}};
        const int index = static_cast<int>(mode);
        // A mode or level out of range is ignored, which keeps the array access below within its
        // bounds.
        if (index < 0 || index > 3 || level < 1 || level > C::GameConfig::LevelCount) return;
        const Mode& m = modes[index];
        if (m.release) m.release(true);
        // Never lowers what is already unlocked: with 40 stored, asking for stage 4 leaves 40.
        m.progress->SetUnlockedMaxStage(level, std::max(stage, m.progress->GetUnlockedMaxStage(level)));
    }
    // A finger through the shown stage's cells in the order of its stored solution.
    // From a fresh start through the first stage's pause dialog to the level list.
    void openLevelSelect() {
        // The stored stage is used as it is, so it has to be one the player could pick. Otherwise
        // play would not lead to the game screen and there would be no pause button to tap.
        startUp();
        tap("PlayBt");
        wait(2);
        tap("PauseBt");
        wait(0.6f);
        tap("SelectLevelBt");
        wait(2);
        // A fatal assertion leaves only this helper. The calling test goes on, so the later
        // failures in its output follow from this one.
        ASSERT_EQ(sceneName(), "LevelSelect");
    }
    void solveStage() {
        std::vector<Core::Panel*> panels;
        for (Engine::Node* node : app.findWithTag(Core::PanelTemplate::Tag))
            panels.push_back(node->getComponent<Core::Panel>());
        // The search by tag promises no useful order. The order number gives each cell's place in
        // the solution, and the finger has to follow it.
        std::sort(panels.begin(), panels.end(),
                  [](const Core::Panel* a, const Core::Panel* b) { return a->OrderNum() < b->OrderNum(); });
        for (size_t i = 0; i < panels.size(); ++i) {
            const Engine::Vec3 at = Engine::Camera::main()->worldToScreenPoint(panels[i]->node().position());
            // The first cell puts the finger down and the others drag it on. One frame per cell
            // keeps two moves from falling into the same frame, where a cell could be skipped.
            app.input().report(1, {at.x, at.y},
                               i == 0 ? Engine::TouchPhase::Began : Engine::TouchPhase::Moved);
            app.frame(frameTime);
        }
        app.input().report(1, {0, 0}, Engine::TouchPhase::Ended);
        app.frame(frameTime);
    }
    // The text an XText of that name shows.
    std::string textOf(const std::string& name) {
        // A missing node, or one without an XText, gives a text such as "<no HintCount>", so a
        // failed comparison names what was not found instead of crashing.
        Engine::Node* node = find(name);
        auto* text = node ? node->getComponent<Screens::XText>() : nullptr;
        return text ? text->Value() : "<no " + name + ">";
    }

    std::string sceneName() { return app.activeScene().name(); }
    // Null until the first real screen is up, which some tests use to wait for the end of
    // start-up.
    static Framework::SceneController* screen() { return Framework::SceneManager::GetInstance()->Current(); }
    static std::vector<Framework::DialogController*> dialogs() {
        return Framework::DialogManager::GetInstance()->Dialogs();
    }
    // The last dialog in the list is the one on top. The result is null both when none is open and
    // when the top one is of another type.
    template <typename T> static T* topDialog() {
        auto open = dialogs();
        return open.empty() ? nullptr : dynamic_cast<T*>(open.back());
    }

    // The visible node of that name, searched through every scene, front-most dialog first.
    Engine::Node* find(const std::string& name) {
        Engine::Node* found = nullptr;
        // The visit goes through all roots, so the check on found keeps the first match from being
        // replaced by one further back.
        app.forEachRoot([&](Engine::Node& root) {
            if (!found) found = search(root, name);
        });
        return found;
    }
    // A finger down and up at the middle of the named control.
    void tap(const std::string& name) {
        // Hidden nodes are not found, so a tap on one fails here. The node's position alone
        // decides what is touched: anything lying in front of it may take the tap.
        Engine::Node* node = find(name);
        ASSERT_NE(node, nullptr) << name;
        tapAt(centre(*node));
    }
    void tapAt(Engine::Vec2 point) {
        // Down and up each get a frame of their own, so a tap moves the app on by two frames.
        // Tests with tight timing have to count them.
        app.input().report(1, point, Engine::TouchPhase::Began);
        app.frame(frameTime);
        app.input().report(1, point, Engine::TouchPhase::Ended);
        app.frame(frameTime);
    }
    static Engine::Vec2 centre(Engine::Node& node) {
        const Engine::Rect r = node.getComponent<Engine::Ui::RectTransform>()->screenRect();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }

    std::filesystem::path folder;
    std::vector<std::string> errors;
    Engine::Log::Sink previousSink;
    // Must stay declared before the app, which is built with a reference to it. Members are
    // destroyed in reverse order, so the backend also outlives the app.
    Engine::HeadlessBackend backend;
    Engine::App app{backend};

private:
    static Engine::Node* search(Engine::Node& node, const std::string& name) {
        // An inactive node hides its whole branch, so find() answers whether something is shown,
        // not whether it exists.
        if (!node.activeInHierarchy()) return nullptr;
        // Later children are drawn in front; look there first.
        for (auto it = node.children().rbegin(); it != node.children().rend(); ++it)
            if (Engine::Node* found = search(**it, name)) return found;
        // The node itself comes after its children, because they are drawn over it.
        return node.name() == name ? &node : nullptr;
    }
};
