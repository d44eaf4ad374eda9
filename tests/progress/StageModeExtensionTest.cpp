/*
 * Drives the rules of stage progress through the preference store. UpdateCompleteStates is the
 * hub: the first finish of a stage sets its flag, raises the level's count, adds a hint, may move
 * the unlocked maximum up and, on a mode's 250th completion, releases the next mode. The tests
 * then read the result back through the getters, or compare the store's raw strings when the point
 * is that nothing was written. The store is shared by the whole process, so table-driven tests
 * that need a fresh start for each case call deleteAll themselves.
 */
#include "progress/StageModeExtension.h"
#include "progress/CryptPrefs.h"
#include "progress/PreferenceHelper.h"
#include "tests/progress/StoreFixture.h"

#include "engine/Json.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

using Progress::CryptPrefs;
using Progress::PreferenceHelper;
using Progress::StageMode;
using Progress::StageModeExtension;

namespace {
using StageModeExtensionTest = StoreFixture;

// The four playable modes, without StageMode::None, for which GetName throws.
constexpr StageMode allModes[] = {StageMode::Beginner, StageMode::Expert, StageMode::Professional,
                                  StageMode::Master};

// Leaves the mode with `completed` distinct stages done, filling level 1, then 2, and so on.
void completeStages(StageMode mode, int completed) {
    // Each level takes at most 100, so 249 becomes 100, 100 and 49, which leaves stage 50 of level
    // 3 as the next open one. The values are written straight to the store, past
    // UpdateCompleteStates, so no hint is added and no mode is released on the way.
    for (int level = 1; level <= 5 && completed > 0; ++level) {
        const int here = std::min(completed, 100);
        std::vector<bool> state(100, false);
        std::fill(state.begin(), state.begin() + here, true);
        // Anything other than the first three modes falls through to Master, so callers must pass
        // a real mode.
        const auto& progress = mode == StageMode::Beginner       ? PreferenceHelper::Beginner
                               : mode == StageMode::Expert       ? PreferenceHelper::Expert
                               : mode == StageMode::Professional ? PreferenceHelper::Professional
                                                                 : PreferenceHelper::Master;
        progress.SetStageCompleteState(level, state);
        // The count is stored apart from the flags, so both must be written with the same number
        // or the summary would disagree with the stages.
        progress.SetStageCompleteCount(level, here);
        completed -= here;
    }
}

// The order Expert, Professional, Master is the one the releasedAfter lists use. Beginner is
// checked here on each call instead of being returned, since no stored flag may close it.
std::vector<bool> releasedFlags() {
    EXPECT_TRUE(StageModeExtension::IsReleased(StageMode::Beginner)) << "Beginner is always open";
    return {StageModeExtension::IsReleased(StageMode::Expert),
            StageModeExtension::IsReleased(StageMode::Professional),
            StageModeExtension::IsReleased(StageMode::Master)};
}
} // namespace

TEST(StageModeNamesTest, NamesPagesAndUnlockOrder) {
    const struct {
        StageMode mode;
        const char* name;
        const char* lower;
        int page;
    } cases[] = {{StageMode::Beginner, "Beginner", "beginner", 1},
                 {StageMode::Expert, "Expert", "expert", 2},
                 {StageMode::Professional, "Professional", "professional", 3},
                 {StageMode::Master, "Master", "master", 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(StageModeExtension::GetName(c.mode), c.name);
        EXPECT_EQ(StageModeExtension::GetLowerName(c.mode), c.lower);
        EXPECT_EQ(StageModeExtension::GetPageIndex(c.mode), c.page);
    }
    // The modes form a chain in which each one depends on the mode before it. Beginner is the head
    // of the chain and has nothing to return, hence the exception.
    EXPECT_EQ(StageModeExtension::GetNecessaryUnlockMode(StageMode::Expert), StageMode::Beginner);
    EXPECT_EQ(StageModeExtension::GetNecessaryUnlockMode(StageMode::Professional), StageMode::Expert);
    EXPECT_EQ(StageModeExtension::GetNecessaryUnlockMode(StageMode::Master), StageMode::Professional);
    EXPECT_THROW(StageModeExtension::GetNecessaryUnlockMode(StageMode::Beginner), std::out_of_range);
}

TEST_F(StageModeExtensionTest, UnknownModesAreRefusedBeforeAnyStoreAccess) {
    const std::function<void(StageMode)> operations[] = {
        [](StageMode m) { (void)StageModeExtension::GetName(m); },
        [](StageMode m) { (void)StageModeExtension::GetLowerName(m); },
        [](StageMode m) { (void)StageModeExtension::GetCompleteState(m, 1); },
        [](StageMode m) { (void)StageModeExtension::GetUnlockedMaxStage(m, 1); },
        [](StageMode m) { (void)StageModeExtension::GetCompleteCount(m, 1); },
        [](StageMode m) { (void)StageModeExtension::GetCompleteCountSummary(m); },
        [](StageMode m) { StageModeExtension::UpdateCompleteStates(m, 1, 1); },
    };
    // Both None and the number 4, cast past the named modes, must be refused by every operation in
    // the list.
    for (StageMode mode : {StageMode::None, static_cast<StageMode>(4)})
        for (const auto& operation : operations) {
            try {
                operation(mode);
                ADD_FAILURE() << "mode " << static_cast<int>(mode) << " accepted";
            } catch (const std::logic_error& e) {
                // std::out_of_range and std::invalid_argument also derive from std::logic_error,
                // so the message is compared to make sure the refusal came from the mode check and
                // not from a later range check.
                EXPECT_STREQ(e.what(), "Mode not found.");
            }
        }
    // An empty store shows that even UpdateCompleteStates refused the mode before it wrote its
    // first value.
    EXPECT_TRUE(store().strings().empty());
}

TEST_F(StageModeExtensionTest, FinishingAStageRewardsUnlocksAndCounts) {
    StageModeExtension::UpdateCompleteStates(StageMode::Beginner, 1, 1);
    EXPECT_TRUE(StageModeExtension::GetCompleteState(StageMode::Beginner, 1)[0]);
    // The hint count starts at 10 and one finished stage adds one. The unlocked maximum goes from
    // 3 to 1 + 3 = 4.
    EXPECT_EQ(PreferenceHelper::HintCount(), 11);
    EXPECT_EQ(StageModeExtension::GetUnlockedMaxStage(StageMode::Beginner, 1), 4);
    EXPECT_EQ(StageModeExtension::GetCompleteCount(StageMode::Beginner, 1), 1);
    EXPECT_EQ(StageModeExtension::GetCompleteCountSummary(StageMode::Beginner), 1);

    // The whole store is compared, so a second hint, a higher count or a changed flag would all
    // show up here.
    const auto before = store().strings();
    StageModeExtension::UpdateCompleteStates(StageMode::Beginner, 1, 1);
    EXPECT_EQ(store().strings(), before) << "a stage finished again changes nothing";

    // Other modes and levels are untouched.
    EXPECT_EQ(StageModeExtension::GetCompleteCount(StageMode::Beginner, 2), 0);
    EXPECT_EQ(StageModeExtension::GetCompleteCountSummary(StageMode::Expert), 0);
}

TEST_F(StageModeExtensionTest, UnlockGrowsThreeAheadNeverShrinksAndStopsAt100) {
    // The new maximum is the larger of the old one and stage + 3, capped at 100. Stage 98 gives
    // 101 and is cut to 100; stage 2 gives 5 and leaves 60 alone; stage 57 gives 60 and just
    // passes 59.
    const struct {
        int stage;
        int unlockedBefore;
        int unlockedAfter;
    } cases[] = {{1, 3, 4}, {98, 98, 100}, {100, 3, 100}, {2, 60, 60}, {57, 59, 60}};
    for (StageMode mode : allModes)
        for (const auto& c : cases) {
            SCOPED_TRACE(StageModeExtension::GetName(mode) + " stage " + std::to_string(c.stage));
            store().deleteAll();
            // The old maximum is stored directly, because some cases, such as stage 100 with a
            // maximum of 3, could not be reached by finishing stages in order.
            CryptPrefs::SetInt(PreferenceHelper::GetLevelSuffixKey(
                                   "KeyUnlockedMaxStage" + StageModeExtension::GetName(mode), 4),
                               c.unlockedBefore);
            StageModeExtension::UpdateCompleteStates(mode, 4, c.stage);
            EXPECT_EQ(StageModeExtension::GetUnlockedMaxStage(mode, 4), c.unlockedAfter);
        }
}

TEST_F(StageModeExtensionTest, The250thCompletionReleasesTheNextMode) {
    const struct {
        StageMode mode;
        std::vector<bool> releasedAfter; // Expert, Professional, Master
    } cases[] = {{StageMode::Beginner, {true, false, false}},
                 {StageMode::Expert, {false, true, false}},
                 {StageMode::Professional, {false, false, true}},
                 {StageMode::Master, {false, false, false}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(StageModeExtension::GetName(c.mode));
        // Without this the flag released by the case before would still be set, and the check that
        // nothing is released at 249 would fail.
        store().deleteAll();
        completeStages(c.mode, 249);
        EXPECT_EQ(releasedFlags(), std::vector<bool>(3, false));
        // Stage 50 of level 3 is the first one completeStages left open, so this is a new
        // completion and takes the total from 249 to exactly 250. For Master there is no next
        // mode, and all three flags stay false.
        StageModeExtension::UpdateCompleteStates(c.mode, 3, 50);
        EXPECT_EQ(StageModeExtension::GetCompleteCountSummary(c.mode), 250);
        EXPECT_EQ(releasedFlags(), c.releasedAfter);
    }
}

TEST_F(StageModeExtensionTest, CompletionsPast250LeaveTheReleasedFlagAlone) {
    completeStages(StageMode::Beginner, 250);
    // Reads as true (first word 1) yet differs from what SetBool writes, so a rewrite would show.
    CryptPrefs::SetIntArray("KeyReleasedExpert", {1});
    ASSERT_TRUE(PreferenceHelper::ReleasedExpert());
    const std::string key = CryptPrefs::GetEncryptBase64Key("KeyReleasedExpert");
    // The raw stored text is kept because a rewrite would still read as true; only the text can
    // tell the two apart.
    const std::string marked = store().getString(key);

    // Level 3 already holds stages 1 to 50, so stage 51 is new and makes 251. The release belongs
    // to the step onto 250, not to every total above it.
    StageModeExtension::UpdateCompleteStates(StageMode::Beginner, 3, 51);
    EXPECT_EQ(StageModeExtension::GetCompleteCountSummary(StageMode::Beginner), 251);
    EXPECT_EQ(store().getString(key), marked);
}

TEST_F(StageModeExtensionTest, StageNumbersOutsideTheArrayWriteNothing) {
    CryptPrefs::SetBoolArray("KeyStageCompleteStateExpert-1", std::vector<bool>(10, false));
    // Taken after the damaged array is stored, so the comparison also proves that a refused stage
    // does not repair or replace it.
    const auto before = store().strings();
    // Expert level 1 holds a damaged 10-entry array, read as 100 entries like Beginner's default.
    const struct {
        StageMode mode;
        int stage;
    } cases[] = {{StageMode::Expert, 0},
                 {StageMode::Expert, -3},
                 {StageMode::Expert, 101},
                 {StageMode::Beginner, 101}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        EXPECT_THROW(StageModeExtension::UpdateCompleteStates(c.mode, 1, c.stage), std::invalid_argument);
        EXPECT_EQ(store().strings(), before);
    }
    // Stage 11 has index 10, the first one past the ten stored entries. It is accepted because the
    // range is checked against the 100 entries read, and the array is 100 long afterwards.
    StageModeExtension::UpdateCompleteStates(StageMode::Expert, 1, 11);
    EXPECT_EQ(StageModeExtension::GetCompleteCount(StageMode::Expert, 1), 1);
    EXPECT_EQ(StageModeExtension::GetCompleteState(StageMode::Expert, 1).size(), 100u);
}

TEST_F(StageModeExtensionTest, ACompletionIsOnDiskAtOnce) {
    const auto file =
        std::filesystem::temp_directory_path() / ("zorvanta-progress-" + std::to_string(::getpid()));
    // A file left by an earlier run with the same process id must not be loaded as the starting
    // state.
    std::filesystem::remove(file);
    store().open(file);
    StageModeExtension::UpdateCompleteStates(StageMode::Master, 5, 100);

    // The file is read while the store still has it open, so only a flush made by the update
    // itself can have put the entries there.
    std::ifstream in(file);
    ASSERT_TRUE(in) << "the store was not flushed";
    const auto onDisk = Engine::Json::Parse(in).at("strings");
    EXPECT_TRUE(onDisk.contains(CryptPrefs::GetEncryptBase64Key("KeyStageCompleteStateMaster-5")));
    EXPECT_TRUE(onDisk.contains(CryptPrefs::GetEncryptBase64Key("HintCount")));
    store().open({});
    std::filesystem::remove(file);
}

TEST_F(StageModeExtensionTest, APlayableStageIsOneTheLevelSelectOffers) {
    std::vector<bool> beginner2(100, false);
    beginner2[49] = true; // complete, above the unlocked maximum
    PreferenceHelper::Beginner.SetStageCompleteState(2, beginner2);
    // Only Professional is released, while Expert stays closed, so the table shows that a mode's
    // own flag decides and not that of the mode before it.
    PreferenceHelper::SetReleasedProfessional(true);
    // A stage is playable when its mode is released and it is either within the unlocked maximum
    // or already complete. Beginner level 1 has the default maximum of 3, so stage 3 passes and 4
    // does not; stage 50 of level 2 passes by its flag alone. Levels outside 1 to 5, stages
    // outside 1 to 100 and unknown modes give false rather than an exception.
    const struct {
        StageMode mode;
        int level, stage;
        bool playable;
    } cases[] = {
        {StageMode::Beginner, 1, 1, true},        {StageMode::Beginner, 1, 3, true},
        {StageMode::Beginner, 1, 4, false},       {StageMode::Beginner, 2, 50, true},
        {StageMode::Beginner, 2, 51, false},      {StageMode::Expert, 5, 100, false}, // not released
        {StageMode::Expert, 1, 1, false},         {StageMode::Professional, 1, 2, true},
        {StageMode::Professional, 1, 100, false}, {StageMode::Beginner, 0, 1, false},
        {StageMode::Beginner, 6, 1, false},       {StageMode::Beginner, 1, 0, false},
        {StageMode::Beginner, 1, 101, false},     {StageMode::None, 1, 1, false},
        {static_cast<StageMode>(4), 1, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + "_" + std::to_string(c.level) + "_" +
                     std::to_string(c.stage));
        EXPECT_EQ(StageModeExtension::IsPlayable(c.mode, c.level, c.stage), c.playable);
    }
}
