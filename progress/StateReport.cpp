/*
 * Gathers stored settings, per-mode progress and the player profile into one JSON object without
 * changing them. The public call redirects the log, opens the preference store, runs three section
 * readers in turn and adds the error lines logged meanwhile. The store is a single shared
 * instance, so it has to be open before the settings and mode readers run, while the profile comes
 * from a file of its own.
 */
#include "progress/StateReport.h"

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "progress/DailyProgress.h"
#include "progress/FilePaths.h"
#include "progress/GameConfig.h"
#include "progress/LocalPersistentService.h"
#include "progress/PreferenceHelper.h"
#include "progress/ProfileData.h"
#include "progress/StageModeExtension.h"

#include <string>
#include <vector>

namespace Progress {

namespace {
// Collects the error lines logged while the report reads, so they can be named in it.
class ErrorCapture {
public:
    // Keeps a reference to the vector, so the vector must outlive the capture. While the capture
    // is active, lines below or above Error are dropped and none are passed on to the previous
    // sink.
    explicit ErrorCapture(std::vector<std::string>& errors)
        : _previous(Engine::Log::setSink([&errors](Engine::Log::Level level, const std::string& line) {
              if (level == Engine::Log::Level::Error) errors.push_back(line);
          })) {}
    // Runs during stack unwinding too, so an exception from a reader still puts the old sink back.
    ~ErrorCapture() { Engine::Log::setSink(std::move(_previous)); }
    // A copy would put the old sink back on its own destruction, possibly while the original is
    // still capturing.
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

private:
    Engine::Log::Sink _previous;
};

constexpr StageMode allModes[] = {StageMode::Beginner, StageMode::Expert, StageMode::Professional,
                                  StageMode::Master};

// Turns flags into stage numbers counted from 1: {true, false, true} gives [1, 3]. Starting from
// an explicit array makes a level with nothing complete give [] and not null.
Engine::Json::Ordered completedStages(const std::vector<bool>& state) {
    auto stages = Engine::Json::Ordered::array();
    for (size_t i = 0; i < state.size(); ++i)
        if (state[i]) stages.push_back(i + 1);
    return stages;
}

} // namespace

Engine::Json::Ordered StateReport::ToJson(const std::filesystem::path& storeFile) {
    std::vector<std::string> errors;
    Engine::Json::Ordered report;
    {
        // Starts before the store is opened so that errors from opening are collected as well; the
        // block ends it before the list goes into the report.
        ErrorCapture capture(errors);
        Engine::Preferences::instance().open(storeFile, Engine::Preferences::Access::ReadOnly);
        report["preferences"] = preferences();
        report["modes"] = modes();
        report["profile"] = profile();
    }
    report["errors"] = errors;
    return report;
}

Engine::Json::Ordered StateReport::preferences() {
    // The mode is written as its number, so None appears as -1. The streak is computed from the
    // stored last completed day, so no clock date is supplied here.
    return {
        {"EnableSound", PreferenceHelper::EnableSound()},
        {"LastPlayMode", static_cast<int>(PreferenceHelper::LastPlayMode())},
        {"LastLevel", PreferenceHelper::LastLevel()},
        {"LastStageNumber", PreferenceHelper::LastStageNumber()},
        {"HintCount", PreferenceHelper::HintCount()},
        {"CurrentTheme", PreferenceHelper::CurrentTheme()},
        {"StageCompleteCountOfAll", PreferenceHelper::StageCompleteCountOfAll()},
        {"DailyLastCompleted", DailyProgress::LastCompleted()},
        {"DailyStreak", DailyProgress::CurrentStreak(DailyProgress::LastCompleted())},
        {"DailyBestStreak", DailyProgress::BestStreak()},
    };
}

Engine::Json::Ordered StateReport::modes() {
    Engine::Json::Ordered modes;
    for (StageMode mode : allModes) {
        auto levels = Engine::Json::Ordered::array();
        for (int level = 1; level <= C::GameConfig::LevelCount; ++level)
            levels.push_back({
                {"level", level},
                {"unlockedMaxStage", StageModeExtension::GetUnlockedMaxStage(mode, level)},
                {"completeCount", StageModeExtension::GetCompleteCount(mode, level)},
                {"completedStages", completedStages(StageModeExtension::GetCompleteState(mode, level))},
            });
        // The name is the key, so two modes with the same name would overwrite each other.
        modes[StageModeExtension::GetName(mode)] = {
            {"released", StageModeExtension::IsReleased(mode)},
            {"summary", StageModeExtension::GetCompleteCountSummary(mode)},
            {"levels", levels},
        };
    }
    return modes;
}

// Read without the profile service, which would replace a damaged file.
Engine::Json::Ordered StateReport::profile() {
    const auto file = C::FilePaths::Profile();
    ProfileData data;
    // With no content, or when reading or decoding throws, data keeps its defaults, because the
    // assignment happens only after Decode has returned. The error line reaches the report since
    // ToJson calls this while its capture is active.
    try {
        if (auto content = Engine::AtomicFile::read(file, LocalPersistentService<ProfileData>::kMaxFileBytes))
            data = LocalPersistentService<ProfileData>::Decode(*content, true);
    } catch (const std::exception& e) {
        Engine::Log::error("profile file " + file.string() + " cannot be read (" +
                           Engine::Log::excerpt(e.what(), 160) + ")");
    }
    return data;
}

} // namespace Progress
