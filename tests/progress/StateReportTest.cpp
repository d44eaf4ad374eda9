/*
 * Checks the JSON report built from a store file and the player profile. Progress is written with
 * the game's own code into a temporary folder, the store is detached from the file, and
 * StateReport::ToJson then reads it back. The tests cover defaults for missing data, stored
 * values, damage that is listed under errors while the rest still reads, and the rule that a
 * report leaves the folder as it found it. The data folder must be set before the profile path is
 * used.
 */
#include "progress/StateReport.h"
#include "engine/DataFolder.h"
#include "progress/CryptPrefs.h"
#include "progress/EncryptionUtil.h"
#include "progress/FilePaths.h"
#include "progress/StageModeExtension.h"
#include "tests/FolderSnapshot.h"
#include "tests/progress/StoreFixture.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

using Progress::CryptPrefs;
using Progress::StateReport;

namespace {
class StateReportTest : public StoreFixture {
protected:
    // The base call comes first so that the store is clean before any test opens a file. The
    // process id keeps parallel runs in separate folders, and leftovers under the same id are
    // removed.
    void SetUp() override {
        StoreFixture::SetUp();
        base = std::filesystem::temp_directory_path() / ("zorvanta-state-" + std::to_string(::getpid()));
        std::filesystem::remove_all(base);
        folder = base / "data";
        storeFile = folder / "prefs.json";
    }
    // The store is taken off the file before the folder goes, and the base class clears it last,
    // when it no longer has the file open.
    void TearDown() override {
        store().open({});
        std::filesystem::remove_all(base);
        StoreFixture::TearDown();
    }

    // Writes progress through the game's own code into the store file of `folder`.
    void writeProgress() {
        Engine::DataFolder::set(folder);
        store().open(storeFile);
        Progress::StageModeExtension::UpdateCompleteStates(Progress::StageMode::Beginner, 1, 1);
        Progress::StageModeExtension::UpdateCompleteStates(Progress::StageMode::Beginner, 1, 3);
        Progress::StageModeExtension::UpdateCompleteStates(Progress::StageMode::Master, 5, 100);
        // Detaching the store leaves the values in the file alone, so what a report shows must
        // have come from there.
        store().open({});
    }

    std::filesystem::path base, folder, storeFile;
};
} // namespace

TEST_F(StateReportTest, AMissingDataFolderReportsTheDefaults) {
    Engine::DataFolder::set(folder);
    // Removed after the folder is set, so it is missing when the report runs whatever set did with
    // it.
    std::filesystem::remove_all(folder);
    const auto report = StateReport::ToJson(storeFile);

    EXPECT_EQ(report["preferences"]["HintCount"], 10);
    EXPECT_EQ(report["preferences"]["EnableSound"], true);
    EXPECT_EQ(report["preferences"]["LastPlayMode"], 0);
    const auto& expert = report["modes"]["Expert"];
    EXPECT_EQ(expert["released"], false);
    ASSERT_EQ(expert["levels"].size(), 5u);
    // Levels are listed from index 0, so this is level 5, with the default maximum of 3.
    EXPECT_EQ(expert["levels"][4]["unlockedMaxStage"], 3);
    EXPECT_EQ(expert["levels"][4]["completedStages"], Engine::Json::Value::array());
    EXPECT_EQ(report["profile"]["NeedShowRating"], true);
    EXPECT_EQ(report["profile"]["LastTimeShowRating"], "0001-01-01T00:00:00");
    EXPECT_EQ(report["errors"], Engine::Json::Value::array());
    EXPECT_FALSE(std::filesystem::exists(C::FilePaths::Profile())) << "the report writes no profile";
}

TEST_F(StateReportTest, ReportsStoredProgress) {
    writeProgress();
    // Written after writeProgress, which points the data folder at this test's own directory. Only
    // one field is given.
    std::ofstream(C::FilePaths::Profile()) << Progress::EncryptionUtil::Encrypt(R"({"IsPlayTutorial":true})");
    const auto report = StateReport::ToJson(storeFile);

    // Three first completions add three hints to the default 10. On Beginner level 1, stage 3
    // raises the maximum to 3 + 3 = 6.
    EXPECT_EQ(report["preferences"]["HintCount"], 13);
    EXPECT_EQ(report["preferences"]["StageCompleteCountOfAll"], 3);
    const auto& level1 = report["modes"]["Beginner"]["levels"][0];
    // The report lists stage numbers counted from 1, not indexes into the flag array.
    EXPECT_EQ(level1["completedStages"], Engine::Json::Value::array({1, 3}));
    EXPECT_EQ(level1["unlockedMaxStage"], 6);
    EXPECT_EQ(level1["completeCount"], 2);
    EXPECT_EQ(report["modes"]["Beginner"]["summary"], 2);
    EXPECT_EQ(report["modes"]["Master"]["levels"][4]["completedStages"], Engine::Json::Value::array({100}));
    EXPECT_EQ(report["profile"]["IsPlayTutorial"], true);
    EXPECT_EQ(report["errors"], Engine::Json::Value::array());
}

TEST_F(StateReportTest, DamageIsNamedAndTheRestStillReads) {
    writeProgress();
    store().open(storeFile);
    store().setString(CryptPrefs::GetEncryptBase64Key("HintCount"), "garbage");
    // The bad value has to be in the file before the report reads it.
    store().flush();
    store().open({});
    std::ofstream(C::FilePaths::Profile()) << "half a fi";

    const auto report = StateReport::ToJson(storeFile);
    EXPECT_EQ(report["preferences"]["HintCount"], 10);
    EXPECT_EQ(report["modes"]["Beginner"]["levels"][0]["completedStages"],
              Engine::Json::Value::array({1, 3}));
    EXPECT_EQ(report["profile"]["StartGameCount"], 0);
    // Asserted rather than expected, since the next lines index both entries. The preference error
    // comes before the profile error.
    ASSERT_EQ(report["errors"].size(), 2u);
    EXPECT_NE(report["errors"][0].get<std::string>().find("HintCount"), std::string::npos);
    EXPECT_NE(report["errors"][1].get<std::string>().find("profile"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(C::FilePaths::Profile())) << "a damaged profile is left where it is";

    // This replaces the whole store with text that cannot be parsed. The report must still come
    // back, with the default hint count, instead of throwing.
    std::ofstream(storeFile) << "{ not json";
    const auto whole = StateReport::ToJson(storeFile);
    EXPECT_EQ(whole["preferences"]["HintCount"], 10);
    EXPECT_GE(whole["errors"].size(), 1u);
}

TEST_F(StateReportTest, AReportChangesNothingAndIsAlwaysJson) {
    const std::string damaged[] = {
        "{\"ints\": {\"\xff\xfe\": 1}", // raw bytes that are not UTF-8, in a file that is no store
        R"({"ints": {"a": "b"}, "strings": {"c": 1}})", // entries left out
    };
    // std::ofstream does not create missing directories, so the folder must exist before the
    // damaged files are written.
    std::filesystem::create_directories(folder);
    Engine::DataFolder::setForReading(folder);
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        std::ofstream(storeFile, std::ios::binary) << text;
        std::ofstream(C::FilePaths::Profile()) << "\xff half a file";
        // Taken once both damaged files are in place, so any repair, rename or rewrite made by the
        // report would show.
        const auto before = FolderSnapshot(folder);
        const auto report = StateReport::ToJson(storeFile);
        EXPECT_EQ(FolderSnapshot(folder), before);
        EXPECT_FALSE(report["errors"].empty());
        // The damaged input holds bytes that are not valid text; an error line that quoted them
        // unchanged could break the output.
        EXPECT_NO_THROW(report.dump()) << "every error line is valid text";
    }

    std::filesystem::remove_all(folder);
    StateReport::ToJson(storeFile);
    EXPECT_FALSE(std::filesystem::exists(folder)) << "a report creates no data folder";
}
