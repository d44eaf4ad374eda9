/*
 * Applies the rules of stage progress on top of the stored values. A mode is first turned into its
 * ModeProgress object by progressOf, and the getters simply forward to that. UpdateCompleteStates
 * does the main work: it marks a stage, rewards a first completion, moves the unlock limit,
 * rewrites the counts and then lets releaseNextMode open the following mode. The lookup tables are
 * indexed by the numeric value of StageMode, so their order has to match the enum.
 */
#include "progress/StageModeExtension.h"

#include "engine/Preferences.h"
#include "progress/GameConfig.h"
#include "progress/PreferenceHelper.h"
#include "progress/StageModeName.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>

namespace Progress {

namespace {
// Guards the table lookups below: None is -1 and would index before the first element.
void checkMode(StageMode stageMode) {
    if (stageMode < StageMode::Beginner || stageMode > StageMode::Master)
        throw std::logic_error("Mode not found.");
}

// Maps each mode to the one that opens it. Beginner has no entry, so at() throws for it.
const std::map<StageMode, StageMode>& necessaryUnlockMode() {
    static const std::map<StageMode, StageMode> map = {
        {StageMode::Expert, StageMode::Beginner},
        {StageMode::Master, StageMode::Professional},
        {StageMode::Professional, StageMode::Expert},
    };
    return map;
}
} // namespace

const ModeProgress& StageModeExtension::progressOf(StageMode stageMode) {
    checkMode(stageMode);
    // Enum order: Beginner 0, Expert 1, Professional 2, Master 3. A new mode needs an entry here,
    // in the names table and in checkMode.
    static constexpr const ModeProgress* families[] = {&PreferenceHelper::Beginner, &PreferenceHelper::Expert,
                                                       &PreferenceHelper::Professional,
                                                       &PreferenceHelper::Master};
    return *families[static_cast<int>(stageMode)];
}

std::string StageModeExtension::GetName(StageMode stageMode) {
    checkMode(stageMode);
    static constexpr const char* names[] = {C::StageModeName::Beginner, C::StageModeName::Expert,
                                            C::StageModeName::Professional, C::StageModeName::Master};
    return names[static_cast<int>(stageMode)];
}

std::string StageModeExtension::GetLowerName(StageMode stageMode) {
    std::string name = GetName(stageMode);
    // Taking the character as unsigned char matters because std::tolower is undefined for negative
    // values other than EOF.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

// Shifts the mode by one: None gives 0, Beginner 1 and Master 4. The mode is not checked.
int StageModeExtension::GetPageIndex(StageMode stageMode) {
    return static_cast<int>(stageMode) + 1;
}

StageMode StageModeExtension::GetNecessaryUnlockMode(StageMode stageMode) {
    return necessaryUnlockMode().at(stageMode);
}

std::vector<bool> StageModeExtension::GetCompleteState(StageMode stageMode, int level) {
    return progressOf(stageMode).GetStageCompleteState(level);
}

int StageModeExtension::GetUnlockedMaxStage(StageMode stageMode, int level) {
    return progressOf(stageMode).GetUnlockedMaxStage(level);
}

int StageModeExtension::GetCompleteCount(StageMode stageMode, int level) {
    return progressOf(stageMode).GetStageCompleteCount(level);
}

int StageModeExtension::GetCompleteCountSummary(StageMode stageMode) {
    return progressOf(stageMode).StageCompleteCountSummary();
}

void StageModeExtension::UpdateCompleteStates(StageMode stageMode, int level, int stageNumber) {
    // Throws for an unknown mode before anything has been written.
    const ModeProgress& progress = progressOf(stageMode);
    std::vector<bool> state = progress.GetStageCompleteState(level);
    if (stageNumber < 1 || static_cast<size_t>(stageNumber) > state.size())
        throw std::invalid_argument("stage number " + std::to_string(stageNumber) + " is outside 1.." +
                                    std::to_string(state.size()));

    // Only a stage not yet marked earns hints, so replaying a finished stage leaves the hint count
    // alone.
    if (!state[static_cast<size_t>(stageNumber - 1)]) {
        PreferenceHelper::AddHint(C::GameConfig::AddingHintPerStageNumber);
        state[static_cast<size_t>(stageNumber - 1)] = true;
    }
    const int unlocked = progress.GetUnlockedMaxStage(level);
    // Recounted from the flags instead of adding one, so a replay does not inflate the count and a
    // wrong stored count is corrected.
    const int completed = static_cast<int>(std::count(state.begin(), state.end(), true));
    // Never lowers the limit and never passes MaxStage. With three stages added and a maximum of
    // 100, finishing stage 5 with 6 unlocked gives 8, stage 2 with 40 unlocked keeps 40, and stage
    // 99 gives 100 instead of 102.
    const int newUnlocked =
        std::min(std::max(stageNumber + C::GameConfig::AddingStageUnlock, unlocked), C::GameConfig::MaxStage);

    progress.SetStageCompleteState(level, state);
    progress.SetUnlockedMaxStage(level, newUnlocked);
    progress.SetStageCompleteCount(level, completed);
    // Has to follow SetStageCompleteCount, which refreshes the summary that the release test
    // reads.
    releaseNextMode(stageMode);
    Engine::Preferences::instance().flush();
}

bool StageModeExtension::IsReleased(StageMode stageMode) {
    switch (stageMode) {
    case StageMode::Expert:
        return PreferenceHelper::ReleasedExpert();
    case StageMode::Professional:
        return PreferenceHelper::ReleasedProfessional();
    case StageMode::Master:
        return PreferenceHelper::ReleasedMaster();
    // Beginner has no flag and ends up here, as does a value without a case of its own; IsPlayable
    // therefore checks the mode's range first.
    default:
        return true;
    }
}

// Answers false for a bad mode instead of throwing, because the range test comes before the calls
// that go through progressOf.
bool StageModeExtension::IsPlayable(StageMode stageMode, int level, int stageNumber) {
    if (stageMode < StageMode::Beginner || stageMode > StageMode::Master || level < 1 ||
        level > C::GameConfig::LevelCount || stageNumber < 1 || stageNumber > C::GameConfig::MaxStage)
        return false;
    if (!IsReleased(stageMode)) return false;
    if (stageNumber <= GetUnlockedMaxStage(stageMode, level)) return true;
    // A completed stage stays playable even when the stored unlock limit is below it.
    const std::vector<bool> complete = GetCompleteState(stageMode, level);
    return static_cast<size_t>(stageNumber) <= complete.size() &&
           complete[static_cast<size_t>(stageNumber - 1)];
}

// Opens the mode after the given one once this mode's summary reaches the threshold. It never
// closes a mode.
void StageModeExtension::releaseNextMode(StageMode stageMode) {
    struct Release {
        bool (*released)();
        void (*setReleased)(bool);
    };
    // Indexed by the finished mode, not the one being opened: entry 0 (Beginner) releases Expert,
    // and entry 2 (Professional) releases Master.
    static constexpr Release nextMode[] = {
        {&PreferenceHelper::ReleasedExpert, &PreferenceHelper::SetReleasedExpert},
        {&PreferenceHelper::ReleasedProfessional, &PreferenceHelper::SetReleasedProfessional},
        {&PreferenceHelper::ReleasedMaster, &PreferenceHelper::SetReleasedMaster},
    };
    // Master is the last mode, and its value 3 would index past the three entries.
    if (stageMode == StageMode::Master) return;
    const Release& next = nextMode[static_cast<int>(stageMode)];
    // The flag is read before writing, so an already released mode causes no further write.
    if (progressOf(stageMode).StageCompleteCountSummary() >= C::GameConfig::ModeReleaseCompleteCount &&
        !next.released())
        next.setReleased(true);
}

} // namespace Progress
