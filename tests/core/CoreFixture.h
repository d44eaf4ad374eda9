/*
 * Lets core tests run the real app loop without a window or sound device and read the results back
 * as plain values. Set-up replaces the process-wide resource root and log sink, and tear-down
 * restores them. Tests move time in fixed frames, write stage files and ask the back-end which
 * sounds were played. A panel's visible nodes are condensed into one comparable value, with a
 * printer for failed comparisons.
 */
#pragma once

#include "core/Panel.h"
#include "engine/App.h"
#include "engine/AudioClips.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "framework/Settings.h"
#include "screens/sound/Audio.h"
#include "screens/sound/SoundManager.h"
#include "tests/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using Strings = std::vector<std::string>;

// A headless app with a fresh preference store, the game's sound names (silent clips) and the
// sound manager, a resource folder of the test's own for stage files, and the error lines logged.
class CoreTest : public ::testing::Test {
protected:
    static constexpr float frameTime = 1.f / 30;

    void SetUp() override {
        Framework::Settings::Load();
        Engine::Preferences::instance().deleteAll();
        folder = FreshTestFolder("zorvanta-core");
        std::filesystem::create_directories(folder / "resources" / "Levels");
        // Kept before it is replaced, both for tear-down and because it leads to the shipped stage
        // files.
        _previousRoot = Engine::Resources::root();
        Engine::Resources::setRoot(folder / "resources");
        Engine::DataFolder::set(folder / "data");
        // Keeps errors only; lines of other levels are dropped. The sink captures this, so it must
        // be replaced before the fixture goes.
        _previousSink = Engine::Log::setSink([this](Engine::Log::Level level, const std::string& line) {
            if (level == Engine::Log::Level::Error) errors.push_back(line);
        });
        using S = C::Audio::Sound;
        Strings names = {S::OpenStage, S::Hint, S::LevelComplete};
        names.insert(names.end(), S::DrawLines.begin(), S::DrawLines.end());
        for (const auto& name : names)
            Engine::AudioClips::add({name, 8000, 1, {0, 0}});
        Engine::Node::create("SoundManager")->addComponent<Screens::SoundManager>();
        step(); // the sound manager sets up in its start step
        // Forgets calls made during start-up, so played() begins with what the test itself causes.
        backend.sound.calls.clear();
    }

    void TearDown() override {
        Engine::AudioClips::clear();
        Engine::Resources::setRoot(_previousRoot);
        Engine::Log::setSink(std::move(_previousSink));
        Engine::Preferences::instance().deleteAll();
        std::filesystem::remove_all(folder);
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            app.frame(frameTime);
    }
    // Adding 0.5 rounds to the nearest frame; plain truncation could lose one when the division
    // lands just below a whole number. Half a second is 15 frames.
    void advance(float seconds) { step(static_cast<int>(seconds / frameTime + 0.5f)); }

    // A stage file under the test's resources: "Levels/<name>".
    void writeStage(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of the statement, so the file can be read on
        // return. An existing file of that name is replaced.
        std::ofstream(folder / "resources" / "Levels" / name) << text;
    }
    // The resource folder of the program (the shipped stage files).
    const std::filesystem::path& shippedResources() const { return _previousRoot; }
    Strings played() const { return backend.sound.played(); }
    void forgetSounds() { backend.sound.calls.clear(); }

    std::filesystem::path folder;
    std::vector<std::string> errors;
    // Declared before the app, which is built from it: members are constructed in this order and
    // destroyed in reverse, so the back-end outlives the app.
    Engine::HeadlessBackend backend;
    Engine::App app{backend};

private:
    std::filesystem::path _previousRoot;
    Engine::Log::Sink _previousSink;
};

// What a cell shows, for comparing with a table.
struct Shown {
    bool fill = false;
    std::string piece; // "half", "straight", "corner" or empty
    float angle = 0;
    bool bridge = false;
    // Filled in only while the bridge is shown, so the position of a hidden one cannot upset a
    // comparison.
    Engine::Vec2 bridgeAt;

    // Compares all the fields exactly, angle and position included.
    bool operator==(const Shown&) const = default;
};

// GoogleTest uses this operator to print both values when a comparison fails.
inline std::ostream& operator<<(std::ostream& out, const Shown& s) {
    return out << "{fill " << s.fill << ", " << (s.piece.empty() ? "no piece" : s.piece) << " " << s.angle
               << ", bridge " << s.bridge << " at (" << s.bridgeAt.x << ", " << s.bridgeAt.y << ")}";
}

inline Shown shownBy(const Core::Panel& panel) {
    const auto& parts = panel.Parts();
    Shown shown;
    shown.fill = parts.objDraw->activeSelf();
    int pieces = 0;
    // The angle is read from the visible piece. If several were visible, the last in this list
    // would be reported.
    for (auto [node, name] :
         {std::pair{parts.objRouteHalf, "half"}, std::pair{parts.objRouteStraight, "straight"},
          std::pair{parts.objRouteCorner, "corner"}})
        if (node->activeSelf()) {
            ++pieces;
            shown.piece = name;
            shown.angle = node->localRotation();
        }
    // An EXPECT, since an ASSERT can only be used in a function that returns void.
    EXPECT_LE(pieces, 1) << "more than one route piece shown";
    shown.bridge = parts.objRouteDraw->activeSelf();
    if (shown.bridge) shown.bridgeAt = parts.objRouteDraw->localPosition().xy();
    return shown;
}
