#pragma once

namespace C {

// Key names of the encrypted settings and progress values. The per-level families get
// "-{level}" appended.
struct PlayerPref {
    static constexpr const char* KeyEnableSound = "KeyEnableSound";
    // Stored data has always used this text for the last mode played.
    static constexpr const char* KeyLastPlayMode = "KeyPrevPlayMode";
    // Level and stage number are separate entries, each written by its own setter.
    static constexpr const char* KeyLastLevel = "KeyLastLevel";
    static constexpr const char* KeyLastStageNumber = "KeyLastStageNumber";
    static constexpr const char* CurrentTheme = "CurrentTheme";
    // This entry and the theme carry no "Key" prefix in their stored text; keep them as they are.
    static constexpr const char* HintCount = "HintCount";

    // The first three keys of a family are stored per level, for example
    // "KeyUnlockedMaxStageBeginner-3" for level 3.
    static constexpr const char* KeyUnlockedMaxStageBeginner = "KeyUnlockedMaxStageBeginner";
    static constexpr const char* KeyStageCompleteStateBeginner = "KeyStageCompleteStateBeginner";
    static constexpr const char* KeyStageCompleteCountBeginner = "KeyStageCompleteCountBeginner";
    // One entry per mode, used without a level suffix.
    static constexpr const char* KeyStageCompleteCountSummaryBeginner =
        "KeyStageCompleteCountSummaryBeginner";

    static constexpr const char* KeyUnlockedMaxStageExpert = "KeyUnlockedMaxStageExpert";
    static constexpr const char* KeyStageCompleteStateExpert = "KeyStageCompleteStateExpert";
    static constexpr const char* KeyStageCompleteCountExpert = "KeyStageCompleteCountExpert";
    static constexpr const char* KeyStageCompleteCountSummaryExpert = "KeyStageCompleteCountSummaryExpert";
    // Set once Expert opens; Beginner has no such key because it needs no release.
    static constexpr const char* KeyReleasedExpert = "KeyReleasedExpert";

    static constexpr const char* KeyUnlockedMaxStageProfessional = "KeyUnlockedMaxStageProfessional";
    static constexpr const char* KeyStageCompleteStateProfessional = "KeyStageCompleteStateProfessional";
    static constexpr const char* KeyStageCompleteCountProfessional = "KeyStageCompleteCountProfessional";
    static constexpr const char* KeyStageCompleteCountSummaryProfessional =
        "KeyStageCompleteCountSummaryProfessional";
    // Written when the Expert total reaches the release threshold.
    static constexpr const char* KeyReleasedProfessional = "KeyReleasedProfessional";

    static constexpr const char* KeyUnlockedMaxStageMaster = "KeyUnlockedMaxStageMaster";
    static constexpr const char* KeyStageCompleteStateMaster = "KeyStageCompleteStateMaster";
    static constexpr const char* KeyStageCompleteCountMaster = "KeyStageCompleteCountMaster";
    static constexpr const char* KeyStageCompleteCountSummaryMaster = "KeyStageCompleteCountSummaryMaster";
    // Written when the Professional total reaches the release threshold.
    static constexpr const char* KeyReleasedMaster = "KeyReleasedMaster";

    // The daily stage: the day last completed (days since 1970-01-01), the days in a row up to
    // it, and the longest such run.
    static constexpr const char* KeyDailyLastCompleted = "KeyDailyLastCompleted";
    static constexpr const char* KeyDailyStreak = "KeyDailyStreak";
    static constexpr const char* KeyDailyBestStreak = "KeyDailyBestStreak";
};

} // namespace C
