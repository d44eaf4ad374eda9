/*
 * Plays one game session after another on the same data folder, killing some of them midway, and
 * checks that the stored progress survives. For each session the lane reads the progress, picks up
 * to two stages, builds a script and a kill plan, runs the program and reads the progress again.
 * The checks compare the two readings with the reports the script left in the session's folder.
 * What the reports teach is carried to later sessions, so sessions must run in order.
 */
#include "tests/soak/Lane.h"

#include "engine/Json.h"
#include "tests/soak/SessionScript.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>

namespace Soak {

namespace {
constexpr double kTimeLimit = 240; // a session still running then is a hang

// A missing file and one that does not parse both give nullopt, so callers treat a report cut
// short as one never written.
std::optional<Engine::Json::Value> readReport(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    try {
        return Engine::Json::Parse(std::string{std::istreambuf_iterator<char>(in), {}});
    } catch (const Engine::Json::Error&) {
        return std::nullopt; // cut short by the kill
    }
}

// The report shows the stage in play on the game screen, nothing over it.
bool inPlay(const std::filesystem::path& file, const std::string& stage) {
    const auto report = readReport(file);
    return report && report->value("scene", "") == "Game" && report->at("dialogs").empty() &&
           report->contains("game") && (*report)["game"].value("state", "") == "Play" &&
           (*report)["game"].value("level", "") == stage;
}

// The report shows the level complete dialog of the stage: its completion is on disk.
bool recorded(const std::filesystem::path& file, const std::string& stage) {
    const auto report = readReport(file);
    // The stage must match too: a dialog that belongs to another stage proves nothing about this
    // one.
    if (!report || !report->contains("game") || (*report)["game"].value("level", "") != stage) return false;
    const auto& dialogs = report->at("dialogs");
    return std::find(dialogs.begin(), dialogs.end(), "LevelComplete") != dialogs.end();
}

int setAside(const std::filesystem::path& folder) {
    int count = 0;
    // With an error code a folder that does not exist yet counts as 0 instead of throwing.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        count += entry.path().string().find(".corrupt") != std::string::npos;
    return count;
}
} // namespace

// The lane's own draws come from this one generator, so the order of the calls that draw from it
// decides what a seed produces.
Lane::Lane(Options options) : _options(std::move(options)), _random(_options.seed) {}

Figures Lane::Run() {
    std::filesystem::create_directories(_options.folder);
    for (int i = 1; i <= _options.sessions; ++i)
        session(i);
    return _figures;
}

// Loads the last stage and the one after it, to be played in this session. With a last stage "x_7"
// the prefix is "x_" and the loop tries x_7 and x_8. It stops at the first that does not load and
// never goes past 100, so the result may hold one stage or none.
std::vector<StageSolution> Lane::stagesAfter(const StoredProgress& progress) const {
    std::vector<StageSolution> stages;
    const std::string prefix = progress.LastStage().substr(0, progress.LastStage().rfind('_') + 1);
    for (int number = progress.LastStageNumber(); number <= 100 && stages.size() < 2; ++number)
        if (auto stage = StageSolution::Load(_options.resources, prefix + std::to_string(number)))
            stages.push_back(std::move(*stage));
        else
            break;
    return stages;
}

WatchedRun::KillPlan Lane::plan(const std::vector<StageSolution>& stages) {
    WatchedRun::KillPlan plan;
    // Four equally likely choices: no kill, a kill at a random time, one after a completion and
    // one during a store write.
    switch (_random() % 4) {
    case 0:
        break; // the session ends by itself
    case 1:
        plan.kind = WatchedRun::KillPlan::Kind::AtTime;
        // The upper bound is the usual length of a session, so that most such kills land while one
        // is still playing. It must not fall below 0.05, the lower bound.
        plan.seconds = std::uniform_real_distribution<double>(0.05, _usualSeconds)(_random);
        break;
    case 2: {
        plan.kind = WatchedRun::KillPlan::Kind::AfterCompletion;
        // The names are copied into the function, which therefore does not depend on stages. A
        // stage that was not loaded gets an empty name.
        plan.armsOn = [names = std::vector<std::string>{stages.empty() ? "" : stages[0].Name(),
                                                        stages.size() > 1 ? stages[1].Name() : ""}](
                          const std::filesystem::path& marker) {
            const size_t round = marker.filename().string() == "solve1.json" ? 0 : 1;
            // Arms the kill only when the report shows the expected stage in play; otherwise the
            // keys that follow would complete nothing.
            return inPlay(marker, names[round]);
        };
        break;
    }
    default:
        plan.kind = WatchedRun::KillPlan::Kind::DuringWrite;
        // Picks the first to the fourth write.
        plan.write = 1 + int(_random() % 4);
        break;
    }
    return plan;
}

void Lane::session(int index) {
    const auto data = _options.folder / "data";
    char name[32];
    std::snprintf(name, sizeof name, "session-%04d", index);
    const auto run = _options.folder / name;
    // Reports left by an earlier soak under the same name would otherwise be taken for this
    // session's.
    std::filesystem::remove_all(run);
    std::filesystem::create_directories(run);
    _keepRun = false;

    StoredProgress before = StoredProgress::Read(_options.program, _options.resources, data, run);
    auto stages = stagesAfter(before);
    // Also true when no stage could be loaded, since back() needs at least one.
    if (stages.empty() || before.Completed().count(stages.back().Name())) {
        // The level is played through: a new player on a fresh install.
        std::filesystem::remove_all(data);
        // The files set aside went with the folder. Keeping an old count of 2 would hide the first
        // two damaged files of the new install.
        _setAside = 0;
        ++_figures.newInstalls;
        // Read again from the empty folder; with the old reading, check() would report the deleted
        // completions as lost.
        before = StoredProgress::Read(_options.program, _options.resources, data, run);
        stages = stagesAfter(before);
    }
    SessionScript session(_knowledge, run, _random);
    const std::string script = session.Build(stages, before.Hints());
    // The temporary stream closes at the end of the statement, so the script is complete on disk
    // before the program starts.
    std::ofstream(run / "script.txt") << script;
    const auto kill = plan(stages);
    const std::vector<std::string> args = {"--video",
                                           "dummy",
                                           "--fixed-step",
                                           "--seed",
                                           std::to_string(_random() % 100000),
                                           "--data-dir",
                                           data.string(),
                                           "--resources",
                                           _options.resources.string(),
                                           "--script",
                                           (run / "script.txt").string()};
    // Now and then a second game on the same folder while this one plays.
    std::vector<std::string> secondGame;
    if (_random() % 4 == 0) {
        std::ofstream(run / "second.txt") << "quit\n";
        secondGame = args;
        // Relies on the script path being the last argument; options added to the list must go
        // before "--script".
        secondGame.back() = (run / "second.txt").string();
    }
    const auto outcome = WatchedRun::Run(_options.program, args, run, data, kill, kTimeLimit, secondGame);

    ++_figures.sessions;
    // Counts by what happened, not by the plan: a session that ended before its planned kill
    // counts as ended by itself.
    if (!outcome.killed) {
        ++_figures.endedByThemselves;
        // A moving average over sessions that were not killed, as killed ones would pull it down.
        // From 10 s, a session of 15 s moves it to 11 s.
        _usualSeconds = 0.8 * _usualSeconds + 0.2 * outcome.seconds;
    } else if (!outcome.completionMarker.empty()) {
        ++_figures.killsAfterCompletion;
    } else if (kill.kind == WatchedRun::KillPlan::Kind::DuringWrite) {
        ++_figures.killsDuringWrite;
    } else {
        ++_figures.killsAtRandom;
    }
    // Counted on top of the kinds above, not instead of one.
    if (outcome.leftTemporary) ++_figures.killsInsideAWrite;

    const StoredProgress after = StoredProgress::Read(_options.program, _options.resources, data, run);
    check(run, outcome, before, after, stages);
    checkQuickQuit(run, outcome, after, stages, session.QuickQuitRound());
    checkSecondGame(run, outcome);
    // Has to come before the folder is removed, since it reads the reports in it.
    learn(run);
    if (!_keepRun && !_options.keepSessions) std::filesystem::remove_all(run);
}

void Lane::check(const std::filesystem::path& run, const WatchedRun::Outcome& outcome,
                 const StoredProgress& before, const StoredProgress& after,
                 const std::vector<StageSolution>& stages) {
    for (const std::string& error : after.Errors())
        fail(_figures.unreadableStores, run, "the stores do not read cleanly: " + error);
    // Compares with the count of the session before, so a file set aside once is not reported
    // again in later sessions.
    if (setAside(_options.folder / "data") > _setAside)
        fail(_figures.unreadableStores, run, "a stored file was set aside as damaged");
    _setAside = setAside(_options.folder / "data");
    // Progress may only grow: a stage complete before the session has to be complete after it,
    // however the session ended.
    for (const std::string& stage : before.Completed())
        if (!after.Completed().count(stage))
            fail(_figures.lostCompletions, run, stage + " is no longer complete");
    for (size_t round = 0; round < stages.size(); ++round) {
        const auto marker = "solve" + std::to_string(round + 1) + ".json";
        const bool shown =
            recorded(run / ("solved" + std::to_string(round + 1) + ".json"), stages[round].Name());
        // Only a stage that was not complete before counts as a new completion, while the check
        // below holds for replayed stages as well.
        if (shown && !before.Completed().count(stages[round].Name())) ++_figures.completionsSeen;
        if (shown && !after.Completed().count(stages[round].Name()))
            fail(_figures.lostCompletions, run,
                 stages[round].Name() + " was recorded before the end, then lost");
        // Killed at the store write after the solving keys: normally the completion's own.
        if (outcome.completionMarker == marker && after.Completed().count(stages[round].Name()))
            ++_figures.killsAfterCompletionOnDisk;
    }
    if (outcome.hung)
        fail(_figures.failedRuns, run, "still running after " + std::to_string(int(kTimeLimit)) + " s");
    // The exit code is judged only when the session was not killed, since a killed program does
    // not choose its own.
    if (!outcome.killed && outcome.exitCode != 0)
        fail(_figures.failedRuns, run, "ended with exit code " + std::to_string(outcome.exitCode));
    const auto home = readReport(run / "home.json");
    // A report that exists must show the home screen even if the session was killed later. A
    // missing one is excused only by a kill, which may have come before it was written.
    if (home ? home->value("scene", "") != "Home" : !outcome.killed)
        fail(_figures.failedRestarts, run, "the start did not reach the home screen");
}

// A stage whose last cell came a few frames before the quit is complete all the same.
void Lane::checkQuickQuit(const std::filesystem::path& run, const WatchedRun::Outcome& outcome,
                          const StoredProgress& after, const std::vector<StageSolution>& stages, int round) {
    // Round 0 means the script has no quick quit; a killed session may never have reached its
    // quit.
    if (round == 0 || outcome.killed) return;
    // Rounds count from 1 and stages from 0, so round 2 is stages[1].
    const std::string& stage = stages[size_t(round - 1)].Name();
    if (!inPlay(run / ("solve" + std::to_string(round) + ".json"), stage)) return; // the keys met no stage
    ++_figures.quitsAfterCompletion;
    if (!after.Completed().count(stage))
        fail(_figures.lostCompletions, run, stage + " was lost to a quit a few frames after its last cell");
}

// A second game on the folder in use says so and ends with status 3.
void Lane::checkSecondGame(const std::filesystem::path& run, const WatchedRun::Outcome& outcome) {
    // A second game that did not overlap with the first had no reason to be refused, so it is
    // neither counted nor judged.
    if (!outcome.secondGameStarted || !outcome.secondGameMetTheFirst) return;
    ++_figures.secondGames;
    if (outcome.secondGameExitCode != 3 ||
        outcome.secondGameErrors.find("already in use by another Zorvanta") == std::string::npos)
        fail(_figures.failedRuns, run,
             "a second game on the folder in use ended with " + std::to_string(outcome.secondGameExitCode) +
                 ": " + outcome.secondGameErrors);
}

// The counter is passed by reference so that one function serves the four failure counts. Setting
// _keepRun makes session() leave the folder in place for a look at its reports.
void Lane::fail(int& counter, const std::filesystem::path& run, const std::string& what) {
    ++counter;
    _keepRun = true;
    std::cerr << "soak: " << run.string() << ": " << what << "\n";
}

void Lane::learn(const std::filesystem::path& run) {
    for (const auto& entry : std::filesystem::directory_iterator(run)) {
        if (entry.path().extension() != ".json") continue;
        _knowledge.Learn(entry.path(), _options.resources);
        // Matches names that begin with "touch". Such a report adds one line if its line is longer
        // than the start cell; a report without that number adds nothing.
        if (entry.path().filename().string().rfind("touch", 0) == 0)
            if (const auto drawn = readReport(entry.path()); drawn && drawn->contains("game"))
                _figures.linesByTouch += (*drawn)["game"].value("line", 0) > 1;
    }
}

} // namespace Soak
