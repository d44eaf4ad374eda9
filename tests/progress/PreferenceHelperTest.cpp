/*
 * Checks the typed settings and progress counters that sit on top of CryptPrefs. Tests write plain
 * integers under literal key texts and read them through PreferenceHelper, or the other way round,
 * which pins both the key texts and the number forms. An undecodable entry reads as its default
 * and an integer outside its range as the nearest limit, and both leave a line in the fixture's
 * errors. Counts flow upwards: writing a level count rewrites the mode's summary, and the
 * summaries add up to the total of all modes.
 */
#include "progress/PreferenceHelper.h"
#include "progress/CryptPrefs.h"
#include "progress/StageModeExtension.h"
#include "tests/progress/StoreFixture.h"

#include <climits>
#include <functional>

using Progress::CryptPrefs;
using Progress::ModeProgress;
using Progress::PreferenceHelper;
using Progress::StageMode;

namespace {
using PreferenceHelperTest = StoreFixture;

const ModeProgress* const everyModeProgress[] = {&PreferenceHelper::Beginner, &PreferenceHelper::Expert,
                                                 &PreferenceHelper::Professional, &PreferenceHelper::Master};
} // namespace

TEST_F(PreferenceHelperTest, FreshStoreReadsEveryDefault) {
    EXPECT_TRUE(PreferenceHelper::EnableSound());
    EXPECT_EQ(PreferenceHelper::LastPlayMode(), StageMode::Beginner);
    EXPECT_EQ(PreferenceHelper::LastLevel(), 1);
    EXPECT_EQ(PreferenceHelper::LastStageNumber(), 1);
    EXPECT_EQ(PreferenceHelper::HintCount(), 10);
    EXPECT_EQ(PreferenceHelper::CurrentTheme(), 0);
    EXPECT_EQ(PreferenceHelper::StageCompleteCountOfAll(), 0);
    EXPECT_FALSE(PreferenceHelper::ReleasedExpert());
    EXPECT_FALSE(PreferenceHelper::ReleasedProfessional());
    EXPECT_FALSE(PreferenceHelper::ReleasedMaster());
    // The four modes share the same defaults: stage 3 is the highest unlocked in each of the five
    // levels, and none of the 100 stages is complete.
    for (const ModeProgress* mode : everyModeProgress) {
        EXPECT_EQ(mode->StageCompleteCountSummary(), 0);
        for (int level = 1; level <= 5; ++level) {
            EXPECT_EQ(mode->GetUnlockedMaxStage(level), 3);
            EXPECT_EQ(mode->GetStageCompleteState(level), std::vector<bool>(100, false));
            EXPECT_EQ(mode->GetStageCompleteCount(level), 0);
        }
    }
    EXPECT_TRUE(store().strings().empty()) << "reading must not write";
    EXPECT_TRUE(errors.empty());
}

TEST_F(PreferenceHelperTest, ValuesLiveUnderTheirKeyTexts) {
    PreferenceHelper::SetLastPlayMode(StageMode::Master);
    // The default -5 is never an expected result here, so a value stored under another key text
    // cannot pass.
    EXPECT_EQ(CryptPrefs::GetInt("KeyPrevPlayMode", -5), 3);
    PreferenceHelper::Expert.SetUnlockedMaxStage(3, 42);
    EXPECT_EQ(CryptPrefs::GetInt("KeyUnlockedMaxStageExpert-3", -5), 42);
    EXPECT_EQ(PreferenceHelper::GetUnlockedMaxStageExpert(3), 42);
    EXPECT_EQ(PreferenceHelper::GetLevelSuffixKey("Key", 12), "Key-12");

    // Just 1 reads as true. The key is present, so the answer is false and not the default of
    // true.
    CryptPrefs::SetInt("KeyEnableSound", 2);
    EXPECT_FALSE(PreferenceHelper::EnableSound());
    PreferenceHelper::SetReleasedMaster(true);
    EXPECT_EQ(CryptPrefs::GetInt("KeyReleasedMaster", -5), 1);
}

TEST_F(PreferenceHelperTest, HintsAreSpentAndEarned) {
    // The use flag picks the call, and with it which of the two returned fields is compared.
    const struct {
        int stored;
        bool use; // UseHint, else AddHint(3)
        int returnedCount;
        bool returnedFlag;
        int after;
    } cases[] = {
        {0, true, 0, false, 0},
        {1, true, 0, true, 0},
        {-2, true, 0, false, 0}, // a damaged negative count reads as none
        {10, false, 13, false, 13},
    };
    // Using a hint at 1 succeeds and leaves 0; at 0 it returns false and changes nothing. Adding 3
    // to 10 returns the new count, 13.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        CryptPrefs::SetInt("HintCount", c.stored);
        if (c.use)
            EXPECT_EQ(PreferenceHelper::UseHint(), c.returnedFlag);
        else
            EXPECT_EQ(PreferenceHelper::AddHint(3), c.returnedCount);
        EXPECT_EQ(PreferenceHelper::HintCount(), c.after);
    }
}

TEST_F(PreferenceHelperTest, WritingALevelCountRewritesTheModeSummary) {
    const ModeProgress& expert = PreferenceHelper::Expert;
    // Written past the helper, so the summary does not know of it yet. The next level write must
    // add up the stored levels, 100 + 7 = 107; adjusting the old summary by the change would give
    // 7.
    CryptPrefs::SetInt("KeyStageCompleteCountExpert-1", 100);
    expert.SetStageCompleteCount(2, 7);
    EXPECT_EQ(expert.StageCompleteCountSummary(), 107);
    // Lowering a level also lowers the summary, leaving the 7 of level 2.
    expert.SetStageCompleteCount(1, 0);
    EXPECT_EQ(expert.StageCompleteCountSummary(), 7);
    EXPECT_EQ(PreferenceHelper::Beginner.StageCompleteCountSummary(), 0);

    // Setting a summary directly leaves the levels alone. With the 7 already held for Expert, the
    // total is 1 + 7 + 10 + 100 = 118.
    PreferenceHelper::SetStageCompleteCountSummaryBeginner(1);
    PreferenceHelper::SetStageCompleteCountSummaryProfessional(10);
    PreferenceHelper::SetStageCompleteCountSummaryMaster(100);
    EXPECT_EQ(PreferenceHelper::StageCompleteCountOfAll(), 118);
}

TEST_F(PreferenceHelperTest, UndecodableEntriesReadAsDefaultAndAreLogged) {
    // The first entry fails as Base64; the second decodes but does not decrypt to valid padding.
    // Both kinds of failure must end in the default.
    store().setString(CryptPrefs::GetEncryptBase64Key("HintCount"), "%%%");
    store().setString(CryptPrefs::GetEncryptBase64Key("KeyEnableSound"), "AAAAAAAAAAAAAAAAAAAAAA==");
    // An array whose stored count (1000) is larger than its data.
    CryptPrefs::SetInt("KeyStageCompleteStateMaster-2", 1000);

    EXPECT_EQ(PreferenceHelper::HintCount(), 10);
    EXPECT_TRUE(PreferenceHelper::EnableSound());
    EXPECT_EQ(PreferenceHelper::Master.GetStageCompleteState(2), std::vector<bool>(100, false));
    // One line is logged for each of the three reads, in reading order, so index 0 belongs to the
    // hints and index 2 to the array.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("HintCount"), std::string::npos);
    EXPECT_NE(errors[2].find("KeyStageCompleteStateMaster-2"), std::string::npos);

    // The game goes on: the next write replaces the damaged entry.
    EXPECT_TRUE(PreferenceHelper::UseHint());
    // The damaged entry counted as the default 10, and spending one hint stored a readable 9.
    EXPECT_EQ(PreferenceHelper::HintCount(), 9);
}

// A damaged store that still decrypts may hold any integer: each value is read within its
// range (and the key named in the log) before anything counts with it.
TEST_F(PreferenceHelperTest, StoredValuesAreHeldToTheirRanges) {
    // The rows fix the ranges: play mode 0 to 3, level 1 to 5, stage number up to 100, unlocked
    // stage 3 to 100, level count 0 to 100 and summary up to 500. Hints have no upper limit below
    // INT_MAX.
    const struct {
        const char* key;
        int stored;
        std::function<int()> read;
        int expected;
    } cases[] = {
        {"HintCount", -7, PreferenceHelper::HintCount, 0},
        {"HintCount", INT_MAX, PreferenceHelper::HintCount, INT_MAX},
        {"KeyPrevPlayMode", 9, [] { return int(PreferenceHelper::LastPlayMode()); }, 3},
        {"KeyPrevPlayMode", -1, [] { return int(PreferenceHelper::LastPlayMode()); }, 0},
        {"KeyLastLevel", 0, PreferenceHelper::LastLevel, 1},
        {"KeyLastLevel", INT_MAX, PreferenceHelper::LastLevel, 5},
        {"KeyLastStageNumber", INT_MAX, PreferenceHelper::LastStageNumber, 100},
        {"KeyUnlockedMaxStageExpert-2", INT_MIN,
         [] { return PreferenceHelper::GetUnlockedMaxStageExpert(2); }, 3},
        {"KeyUnlockedMaxStageExpert-2", 101, [] { return PreferenceHelper::GetUnlockedMaxStageExpert(2); },
         100},
        {"KeyStageCompleteCountMaster-5", -1, [] { return PreferenceHelper::GetStageCompleteCountMaster(5); },
         0},
        {"KeyStageCompleteCountMaster-5", INT_MAX,
         [] { return PreferenceHelper::GetStageCompleteCountMaster(5); }, 100},
        {"KeyStageCompleteCountSummaryBeginner", INT_MAX, PreferenceHelper::StageCompleteCountSummaryBeginner,
         500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        // Cleared for each row, because a row expects exactly one line of its own.
        errors.clear();
        CryptPrefs::SetInt(c.key, c.stored);
        EXPECT_EQ(c.read(), c.expected);
        // A value already in range has nothing to log; this is the row with HintCount at INT_MAX.
        if (c.stored == c.expected) continue;
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.key), std::string::npos) << errors[0];
    }
}

TEST_F(PreferenceHelperTest, CountsAtTheirLimitsNeverOverflow) {
    CryptPrefs::SetInt("KeyStageCompleteCountSummaryBeginner", INT_MAX);
    CryptPrefs::SetInt("KeyStageCompleteCountSummaryExpert", 1);
    // The Beginner summary is held to 500 before it is added to Expert's 1. Adding the stored
    // INT_MAX itself would overflow.
    EXPECT_EQ(PreferenceHelper::StageCompleteCountOfAll(), 501);

    for (int level = 1; level <= 5; ++level)
        CryptPrefs::SetInt(PreferenceHelper::GetLevelSuffixKey("KeyStageCompleteCountMaster", level),
                           INT_MAX);
    // Level 1 becomes 100 and the other four are each read as 100 at most, so the summary is 500.
    PreferenceHelper::SetStageCompleteCountMaster(1, 100);
    EXPECT_EQ(PreferenceHelper::StageCompleteCountSummaryMaster(), 500);

    CryptPrefs::SetInt("KeyStageCompleteCountExpert-2", INT_MAX);
    // Completing one stage in level 1 counts 1, and level 2 is read as 100, which gives 101.
    Progress::StageModeExtension::UpdateCompleteStates(StageMode::Expert, 1, 1);
    EXPECT_EQ(PreferenceHelper::StageCompleteCountSummaryExpert(), 101);

    CryptPrefs::SetInt("HintCount", INT_MAX);
    // The sum stops at INT_MAX, where INT_MAX + 3 would overflow.
    EXPECT_EQ(PreferenceHelper::AddHint(3), INT_MAX);
}
