// The preference store file, read through every typed getter of the game and one completion;
// what the completion writes must read back entry for entry.
#include "FuzzSupport.h"

#include "engine/Preferences.h"
#include "progress/PreferenceHelper.h"
#include "progress/StageModeExtension.h"

#include <cstdlib>

using Progress::PreferenceHelper;
using Progress::StageMode;
using Progress::StageModeExtension;

namespace {
constexpr StageMode modes[] = {StageMode::Beginner, StageMode::Expert, StageMode::Professional,
                               StageMode::Master};

// The values are dropped because the calls themselves are the check: a getter that throws or reads
// out of bounds on damaged contents ends the run. It runs on the input as given and again on what
// the store wrote.
void readEverything() {
    (void)PreferenceHelper::EnableSound();
    (void)PreferenceHelper::LastPlayMode();
    (void)PreferenceHelper::LastLevel();
    (void)PreferenceHelper::LastStageNumber();
    (void)PreferenceHelper::HintCount();
    (void)PreferenceHelper::CurrentTheme();
    (void)PreferenceHelper::StageCompleteCountOfAll();
    for (StageMode mode : modes) {
        (void)StageModeExtension::IsReleased(mode);
        (void)StageModeExtension::GetCompleteCountSummary(mode);
        for (int level = 1; level <= 5; ++level) {
            (void)StageModeExtension::GetUnlockedMaxStage(mode, level);
            (void)StageModeExtension::GetCompleteCount(mode, level);
            (void)StageModeExtension::GetCompleteState(mode, level);
        }
    }
}
} // namespace

// The input becomes the file, the store opens it, one completion and one used hint change it, and
// a second opening must give the same entries.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = FuzzSupport::FileWith("preferences.json", FuzzSupport::Text(data, size));
    auto& store = Engine::Preferences::instance();
    store.open(file);
    readEverything();
    // The stage the game would play next, finished.
    StageModeExtension::UpdateCompleteStates(PreferenceHelper::LastPlayMode(), PreferenceHelper::LastLevel(),
                                             PreferenceHelper::LastStageNumber());
    PreferenceHelper::UseHint();
    // The second opening reads the file, so the changes must be on disk first.
    store.flush();

    // Kept as copies, because opening the file again replaces the store's contents.
    const auto ints = store.ints();
    const auto strings = store.strings();
    store.open(file);
    if (store.ints() != ints || store.strings() != strings) std::abort();
    readEverything();
    // The store outlives this input, so it lets go of the file before the next input empties the
    // folder.
    store.open({});
    return 0;
}
