#include "tests/soak/SessionScript.h"

#include <algorithm>

namespace Soak {

namespace {
constexpr int kSettle = 45; // frames for a fade or a dialog to finish
// A stage start may wait up to three seconds for an interstitial behind a loading veil.
constexpr int kIntoStage = 120;
} // namespace

SessionScript::SessionScript(const ScreenKnowledge& knowledge, std::filesystem::path runFolder,
                             std::mt19937& random)
    : _knowledge(knowledge), _runFolder(std::move(runFolder)), _random(random) {}

void SessionScript::line(const std::string& text) {
    _text += text + "\n";
}

void SessionScript::report(const std::string& name) {
    line("state " + (_runFolder / name).string());
}

bool SessionScript::tap(const std::string& screen, const std::string& button, int frames) {
    const auto at = _knowledge.Button(screen, button);
    if (!at) {
        report("look" + std::to_string(++_reports) + ".json");
        return false;
    }
    line("tap " + *at);
    line("frames " + std::to_string(frames));
    return true;
}

std::string SessionScript::Build(const std::vector<StageSolution>& stages, int hints) {
    _text.clear();
    _hints = hints;
    _quickQuitRound = 0;
    line("frames 75");
    report("home.json");
    bool going = intoPlay();
    const size_t rounds = std::min<size_t>(stages.size(), 2);
    for (size_t round = 0; going && round < rounds; ++round) {
        for (int n = std::uniform_int_distribution<int>(0, 3)(_random); going && n > 0; --n)
            going = somethingInPlay(stages[round]);
        if (!going) break;
        const bool quickQuit = _random() % 5 == 0;
        solve(stages[round], int(round) + 1, quickQuit);
        if (quickQuit) {
            _quickQuitRound = int(round) + 1;
            line("quit");
            return _text;
        }
        // On to the next stage from the level complete dialog, or not.
        if (round + 1 == rounds || _random() % 2) break;
        going = tap("Game/LevelComplete", "ContinueBt", kIntoStage);
        if (going) closeAnyAd();
    }
    if (going) leave();
    line("quit");
    return _text;
}

// A test advertisement may come up at a stage start, a level's end or on the way home: closed
// where its close button was seen (over a screen without one, the tap meets nothing).
void SessionScript::closeAnyAd() {
    if (const auto close = _knowledge.Button(ScreenKnowledge::AnyScreen, "TestAdCloseBt")) {
        line("tap " + *close);
        line("frames 20");
    }
}

bool SessionScript::intoPlay() {
    if (!tap("Home", "PlayBt", kIntoStage)) return false;
    closeAnyAd();
    report("game" + std::to_string(++_reports) + ".json");
    return true;
}

bool SessionScript::somethingInPlay(const StageSolution& stage) {
    switch (_random() % 5) {
    case 0:
        drawByTouch(stage);
        return true;
    case 1:
        return hint();
    case 2:
        return pauseAndResume();
    case 3:
        line("background");
        line("frames 10");
        line("foreground");
        line("frames 20");
        return true;
    default:
        return throughTheLevelList();
    }
}

// A finger along the first part of the solution, sometimes lifted, sometimes cutting back.
void SessionScript::drawByTouch(const StageSolution& stage) {
    const auto& path = stage.Path();
    const size_t reach = 1 + _random() % path.size();
    if (!_knowledge.Cell(stage, path[0])) return; // no grid seen yet
    for (size_t i = 0; i < reach; ++i)
        line((i == 0 ? "down " : "move ") + *_knowledge.Cell(stage, path[i]));
    const auto& last = path[_random() % 2 ? reach - 1 : _random() % reach];
    line("move " + *_knowledge.Cell(stage, last));
    line("up " + *_knowledge.Cell(stage, last));
    report("touch" + std::to_string(++_reports) + ".json");
}

bool SessionScript::hint() {
    // With none left the hint button opens the shop, which this script does not know.
    if (_hints <= 1) return true;
    --_hints;
    return tap("Game", "HintBt", 100);
}

bool SessionScript::pauseAndResume() {
    if (!tap("Game", "PauseBt", 25)) return false;
    return tap("Game/Pause", "ResumeBt", 25);
}

bool SessionScript::throughTheLevelList() {
    if (!tap("Game", "PauseBt", 25) || !tap("Game/Pause", "SelectLevelBt", kSettle)) return false;
    report("levels" + std::to_string(++_reports) + ".json");
    line("key Escape"); // back to the home screen
    line("frames " + std::to_string(kSettle));
    return intoPlay();
}

void SessionScript::solve(const StageSolution& stage, int round, bool quickQuit) {
    report("solve" + std::to_string(round) + ".json");
    // Back to the start cell whatever was drawn, then the stored solution.
    for (size_t i = 1; i < stage.Path().size(); ++i)
        line("key BackSpace");
    for (const std::string& key : stage.Keys())
        line("key " + key);
    if (quickQuit) { // the quit comes while the cells still shrink
        line("frames " + std::to_string(1 + _random() % 5));
        return;
    }
    line("frames 30"); // the completion is on disk once its dialog is up and taking taps
    report("solved" + std::to_string(round) + ".json");
    closeAnyAd();
}

// The session ends by quitting from the dialog, from the home screen, or from the background.
void SessionScript::leave() {
    switch (_random() % 3) {
    case 0:
        if (tap("Game/LevelComplete", "HomeBt", kSettle)) {
            closeAnyAd();
            report("home-again.json");
        }
        break;
    case 1:
        line("background");
        line("frames 5");
        break;
    default:
        break;
    }
}

} // namespace Soak
