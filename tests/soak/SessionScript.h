#pragma once

#include "tests/soak/ScreenKnowledge.h"
#include "tests/soak/StageSolution.h"

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace Soak {

// The script of one session: from the home screen into play, a few of the things a person does
// there (drawing by touch, a hint, the pause dialog, the level list, the background), then the
// stage solved with the arrow keys and, now and then, the next stage too. Buttons are tapped
// where earlier reports showed them; a session that needs a button not yet seen writes a report
// of the screen it is on and ends, so the next one knows.
//
// Around each solve it writes two reports into the run folder: "solveN.json" just before the
// keys and "solvedN.json" shortly after the last one, when the completion is on disk; and
// "touchN.json" after each line drawn by touch. A test advertisement that may have come up is
// closed where its close button was seen. Now and then the session quits a few frames after the
// last cell of a stage instead.
class SessionScript {
public:
    SessionScript(const ScreenKnowledge& knowledge, std::filesystem::path runFolder, std::mt19937& random);

    // stages: the stage Play opens, then the ones that follow it on the level (at most two used);
    // hints: how many the player owns.
    std::string Build(const std::vector<StageSolution>& stages, int hints);
    // The round (1 or 2) whose last cell the session quits a few frames after, or 0.
    int QuickQuitRound() const { return _quickQuitRound; }

private:
    void line(const std::string& text);
    void report(const std::string& name);
    // Taps a known button; false (after a report of the screen) when it has not been seen yet.
    bool tap(const std::string& screen, const std::string& button, int frames);
    void closeAnyAd();
    bool intoPlay();
    bool somethingInPlay(const StageSolution& stage);
    void drawByTouch(const StageSolution& stage);
    bool hint();
    bool pauseAndResume();
    bool throughTheLevelList();
    void solve(const StageSolution& stage, int round, bool quickQuit);
    void leave();

    const ScreenKnowledge& _knowledge;
    std::filesystem::path _runFolder;
    std::mt19937& _random;
    std::string _text;
    int _hints = 0;
    int _reports = 0;
    int _quickQuitRound = 0;
};

} // namespace Soak
