/*
 * Checks the rules applied after a finished stage without starting the app: whether an advert or
 * the rating question is due, where the player goes next and which stage is stored. The advert and
 * rating rules are plain functions of their arguments and are checked against tables. The stored
 * stage lives in the global preferences, so those cases use a fixture that empties them before and
 * after each test.
 */
#include "screens/levelcomplete/LevelCompleteRules.h"
#include "progress/PreferenceHelper.h"

#include "engine/Preferences.h"
#include "framework/Settings.h"

#include <gtest/gtest.h>

using Progress::PreferenceHelper;
using Progress::StageMode;
using Screens::LevelCompleteRules;
using Next = LevelCompleteRules::Next;

namespace {

struct AdsCase {
    StageMode mode;
    int level;
    int startGameCount;
    bool expected;
};

// Counts of 0 and below expect no advert, although 0 is a multiple of every interval. The other
// rows set counts that bring an advert beside near ones that do not: Beginner level 1 shows one at
// 15 and 20 but not at 12, and Expert level 1 at 21 but not at 20.
TEST(LevelCompleteRules, InterstitialOnContinueFollowsTheModeAndLevelTable) {
    const AdsCase cases[] = {
        {StageMode::Beginner, 1, 0, false},  {StageMode::Expert, 1, 0, false},
        {StageMode::Master, 2, -3, false},   {StageMode::Beginner, 1, 20, true},
        {StageMode::Beginner, 1, 15, true},  {StageMode::Beginner, 1, 12, false},
        {StageMode::Beginner, 2, 20, true},  {StageMode::Beginner, 3, 8, true},
        {StageMode::Beginner, 3, 10, false}, {StageMode::Beginner, 4, 9, true},
        {StageMode::Beginner, 5, 10, false}, {StageMode::Expert, 1, 20, false},
        {StageMode::Expert, 1, 21, true},    {StageMode::Professional, 3, 3, true},
        {StageMode::Master, 5, 4, false},    {StageMode::Master, 5, 6, true},
    };
    for (const AdsCase& c : cases)
        EXPECT_EQ(LevelCompleteRules::NeedShowAds(c.mode, c.level, c.startGameCount), c.expected)
            << "mode " << static_cast<int>(c.mode) << " level " << c.level << " count " << c.startGameCount;
}

TEST(LevelCompleteRules, RatingOnlyAfterStageTenWhileWanted) {
    EXPECT_TRUE(LevelCompleteRules::CanShowRating(true, 10));
    EXPECT_FALSE(LevelCompleteRules::CanShowRating(false, 10));
    // 9 and 11 are the neighbours of 10, and 100 shows that the question does not come back at
    // every tenth stage.
    for (int stage : {1, 9, 11, 100})
        EXPECT_FALSE(LevelCompleteRules::CanShowRating(true, stage)) << stage;
}

class StoredAddress : public ::testing::Test {
protected:
    void SetUp() override {
        Framework::Settings::Load();
        Engine::Preferences::instance().deleteAll();
    }
    // The preferences are shared by the whole process, so nothing stored here may reach the next
    // test.
    void TearDown() override { Engine::Preferences::instance().deleteAll(); }

    // Mode, level and stage are three separate preferences that together name one stage. A test
    // sets all three, so that a part left untouched by the rule can be told from one never stored.
    static void store(StageMode mode, int level, int stage) {
        PreferenceHelper::SetLastPlayMode(mode);
        PreferenceHelper::SetLastLevel(level);
        PreferenceHelper::SetLastStageNumber(stage);
    }
    static void expectStored(StageMode mode, int level, int stage) {
        EXPECT_EQ(PreferenceHelper::LastPlayMode(), mode);
        EXPECT_EQ(PreferenceHelper::LastLevel(), level);
        EXPECT_EQ(PreferenceHelper::LastStageNumber(), stage);
    }
};

TEST_F(StoredAddress, AMiddleStageMovesToTheNextNumber) {
    store(StageMode::Expert, 2, 37);
    LevelCompleteRules::AdvanceStoredAddress(StageMode::Expert, 2, 37);
    expectStored(StageMode::Expert, 2, 38);
    EXPECT_EQ(LevelCompleteRules::AfterStage(StageMode::Expert, 2, 37), Next::NextStage);
}

TEST_F(StoredAddress, TheLastStageOfALevel) {
    struct Case {
        StageMode mode;
        int level;
        StageMode storedModeAfter;
        Next next;
    };
    // The last stage of level 5 moves the stored mode on, except in Master, which has no mode
    // after it and leads home. The last stage of a lower level leaves the mode alone.
    const Case cases[] = {
        {StageMode::Beginner, 5, StageMode::Expert, Next::LevelSelect},
        {StageMode::Professional, 5, StageMode::Master, Next::LevelSelect},
        {StageMode::Master, 5, StageMode::Master, Next::Home},
        {StageMode::Beginner, 3, StageMode::Beginner, Next::LevelSelect},
        {StageMode::Master, 4, StageMode::Master, Next::LevelSelect},
    };
    for (const Case& c : cases) {
        // Mode and level in one number for the failure message: Master, with value 3, at level 5
        // gives 35.
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.level);
        store(c.mode, c.level, 100);
        LevelCompleteRules::AdvanceStoredAddress(c.mode, c.level, 100);
        // Level and stage stay as they were even when the mode changes: Beginner 5-100 becomes
        // Expert 5-100.
        expectStored(c.storedModeAfter, c.level, 100);
        EXPECT_EQ(LevelCompleteRules::AfterStage(c.mode, c.level, 100), c.next);
    }
}

} // namespace
