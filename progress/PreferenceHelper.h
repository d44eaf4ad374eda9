/*
 * Gives the game one static entry point to its stored settings and to the progress of the four
 * modes. The progress values live behind four constant ModeProgress objects, which hold only key
 * names; the functions ending in a mode name forward to them. Since nothing is cached, there is no
 * load step and no instance to share. StageModeExtension builds on these objects to apply the
 * rules for finishing stages and opening modes.
 */
#pragma once

#include "progress/ModeProgress.h"
#include "progress/PlayerPref.h"
#include "progress/StageMode.h"

#include <string>
#include <vector>

namespace Progress {

// Typed access to the game's settings and progress, each bound to one encrypted key. Every
// call reads or writes the store at once; a stored entry that cannot be decoded reads as its
// default (and is logged).
class PreferenceHelper {
public:
    // Sound is on until a player has stored a choice.
    static bool EnableSound();
    static void SetEnableSound(bool value);
    // Beginner when nothing is stored.
    static StageMode LastPlayMode();
    static void SetLastPlayMode(StageMode value);
    static int LastLevel();
    // Stores the value unchecked; the range 1..LevelCount is passed only when LastLevel reads it.
    static void SetLastLevel(int value);
    // Stage 1 when nothing is stored; the upper limit is MaxStage.
    static int LastStageNumber();
    static void SetLastStageNumber(int value);

    // Completed stages over all four modes.
    static int StageCompleteCountOfAll();

    static int HintCount();
    // Returns the new count.
    static int AddHint(int amount);
    // Spends one hint; refuses (false, nothing written) when none is left.
    static bool UseHint();

    // Index 0 when nothing is stored.
    static int CurrentTheme();
    static void SetCurrentTheme(int idx);

    // ModeProgress builds its per-level keys with this, so changing the format cuts off all saved
    // per-level progress.
    static std::string GetLevelSuffixKey(const std::string& key, int level);

    // The key families of the four modes.
    static constexpr ModeProgress Beginner{
        C::PlayerPref::KeyUnlockedMaxStageBeginner, C::PlayerPref::KeyStageCompleteStateBeginner,
        C::PlayerPref::KeyStageCompleteCountBeginner, C::PlayerPref::KeyStageCompleteCountSummaryBeginner};
    // The four arguments share one type, so swapping two of them compiles and mixes up the stored
    // values. The order is unlocked stage, completion flags, count, summary.
    static constexpr ModeProgress Expert{
        C::PlayerPref::KeyUnlockedMaxStageExpert, C::PlayerPref::KeyStageCompleteStateExpert,
        C::PlayerPref::KeyStageCompleteCountExpert, C::PlayerPref::KeyStageCompleteCountSummaryExpert};
    // StageModeExtension keeps pointers to these objects in a table ordered by StageMode value;
    // they have static lifetime, so the pointers stay valid.
    static constexpr ModeProgress Professional{C::PlayerPref::KeyUnlockedMaxStageProfessional,
                                               C::PlayerPref::KeyStageCompleteStateProfessional,
                                               C::PlayerPref::KeyStageCompleteCountProfessional,
                                               C::PlayerPref::KeyStageCompleteCountSummaryProfessional};
    static constexpr ModeProgress Master{
        C::PlayerPref::KeyUnlockedMaxStageMaster, C::PlayerPref::KeyStageCompleteStateMaster,
        C::PlayerPref::KeyStageCompleteCountMaster, C::PlayerPref::KeyStageCompleteCountSummaryMaster};

    // The level is 1-based in these functions and becomes the key suffix.
    static int GetUnlockedMaxStageBeginner(int level) { return Beginner.GetUnlockedMaxStage(level); }
    // Overwrites whatever is stored, even with a lower stage; keeping the highest is done in
    // StageModeExtension::UpdateCompleteStates.
    static void SetUnlockedMaxStageBeginner(int level, int value) {
        Beginner.SetUnlockedMaxStage(level, value);
    }
    // Returns the flags by value, so a changed flag has to be written back with the setter. Stage
    // n sits at index n - 1.
    static std::vector<bool> GetStageCompleteStateBeginner(int level) {
        return Beginner.GetStageCompleteState(level);
    }
    // Writes only the flags; the completed count and the summary have to be updated separately.
    static void SetStageCompleteStateBeginner(int level, const std::vector<bool>& value) {
        Beginner.SetStageCompleteState(level, value);
    }
    static int GetStageCompleteCountBeginner(int level) { return Beginner.GetStageCompleteCount(level); }
    // The only per-level setter with a second effect, since the mode's summary is recomputed along
    // with it.
    static void SetStageCompleteCountBeginner(int level, int value) {
        Beginner.SetStageCompleteCount(level, value);
    }
    static int StageCompleteCountSummaryBeginner() { return Beginner.StageCompleteCountSummary(); }
    // A value set here lasts until the next count update for this mode, which replaces it with the
    // sum over the levels.
    static void SetStageCompleteCountSummaryBeginner(int value) {
        Beginner.SetStageCompleteCountSummary(value);
    }

    // Expert uses its own key family, so the same level number never collides with another mode.
    static int GetUnlockedMaxStageExpert(int level) { return Expert.GetUnlockedMaxStage(level); }
    static void SetUnlockedMaxStageExpert(int level, int value) { Expert.SetUnlockedMaxStage(level, value); }
    static std::vector<bool> GetStageCompleteStateExpert(int level) {
        return Expert.GetStageCompleteState(level);
    }
    static void SetStageCompleteStateExpert(int level, const std::vector<bool>& value) {
        Expert.SetStageCompleteState(level, value);
    }
    static int GetStageCompleteCountExpert(int level) { return Expert.GetStageCompleteCount(level); }
    // Recomputes the Expert summary, which decides whether Professional opens, but does not set
    // that flag itself.
    static void SetStageCompleteCountExpert(int level, int value) {
        Expert.SetStageCompleteCount(level, value);
    }
    static int StageCompleteCountSummaryExpert() { return Expert.StageCompleteCountSummary(); }
    static void SetStageCompleteCountSummaryExpert(int value) { Expert.SetStageCompleteCountSummary(value); }

    // InitialUnlockedMaxStage is returned for a level that has no stored entry.
    static int GetUnlockedMaxStageProfessional(int level) { return Professional.GetUnlockedMaxStage(level); }
    static void SetUnlockedMaxStageProfessional(int level, int value) {
        Professional.SetUnlockedMaxStage(level, value);
    }
    static std::vector<bool> GetStageCompleteStateProfessional(int level) {
        return Professional.GetStageCompleteState(level);
    }
    static void SetStageCompleteStateProfessional(int level, const std::vector<bool>& value) {
        Professional.SetStageCompleteState(level, value);
    }
    static int GetStageCompleteCountProfessional(int level) {
        return Professional.GetStageCompleteCount(level);
    }
    // The Professional summary that results from this is what the release of Master is measured
    // against.
    static void SetStageCompleteCountProfessional(int level, int value) {
        Professional.SetStageCompleteCount(level, value);
    }
    static int StageCompleteCountSummaryProfessional() { return Professional.StageCompleteCountSummary(); }
    static void SetStageCompleteCountSummaryProfessional(int value) {
        Professional.SetStageCompleteCountSummary(value);
    }

    // Master follows the same pattern, with its flags, counts and summary under its own keys.
    static int GetUnlockedMaxStageMaster(int level) { return Master.GetUnlockedMaxStage(level); }
    static void SetUnlockedMaxStageMaster(int level, int value) { Master.SetUnlockedMaxStage(level, value); }
    static std::vector<bool> GetStageCompleteStateMaster(int level) {
        return Master.GetStageCompleteState(level);
    }
    static void SetStageCompleteStateMaster(int level, const std::vector<bool>& value) {
        Master.SetStageCompleteState(level, value);
    }
    static int GetStageCompleteCountMaster(int level) { return Master.GetStageCompleteCount(level); }
    // Updates the Master summary, which feeds StageCompleteCountOfAll but opens no further mode.
    static void SetStageCompleteCountMaster(int level, int value) {
        Master.SetStageCompleteCount(level, value);
    }
    static int StageCompleteCountSummaryMaster() { return Master.StageCompleteCountSummary(); }
    static void SetStageCompleteCountSummaryMaster(int value) { Master.SetStageCompleteCountSummary(value); }

    // Beginner is always open; the other modes open with their released flag.
    static bool ReleasedExpert();
    // Writes the flag without testing any completion count; the threshold is applied in
    // StageModeExtension.
    static void SetReleasedExpert(bool value);
    static bool ReleasedProfessional();
    static void SetReleasedProfessional(bool value);
    static bool ReleasedMaster();
    // Passing false closes the mode again, until a later update finds the threshold met.
    static void SetReleasedMaster(bool value);

private:
    // Shared write for AddHint and UseHint, which settle the value before calling it.
    static void saveHint(int value);
};

} // namespace Progress
