#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Engine;

namespace {

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("zorvanta-storage-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        file = folder / "prefs";
        previous = Log::setSink([this](Log::Level, const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override {
        Log::setSink(previous);
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder, file;
    std::vector<std::string> logged;
    Log::Sink previous;
};

TEST_F(StorageTest, ValuesSurviveAFlushAndReopen) {
    Preferences store;
    store.open(file);
    EXPECT_EQ(store.getInt("missing", 7), 7);
    store.setInt("hints", 12);
    store.setString("name", "line \"one\"\n");
    store.flush();
    Preferences again;
    again.open(file);
    EXPECT_EQ(again.getInt("hints"), 12);
    EXPECT_EQ(again.getString("name"), "line \"one\"\n");
}

TEST_F(StorageTest, ACrashBetweenWriteAndRenameLeavesTheOldStore) {
    Preferences store;
    store.open(file);
    store.setInt("hints", 1);
    store.flush();
    // What a crash before the rename leaves: a half-written temporary beside the store.
    std::ofstream(file.string() + ".tmp") << "{\"ints\": {\"hints\": 2";
    Preferences again;
    again.open(file);
    EXPECT_EQ(again.getInt("hints"), 1);
}

TEST_F(StorageTest, AnUnreadableStoreIsKeptAsideAndReadAsEmpty) {
    std::ofstream(file) << "not json";
    Preferences store;
    store.open(file);
    EXPECT_FALSE(store.hasKey("hints"));
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".corrupt"));
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.front().find("unreadable"), std::string::npos);
}

TEST_F(StorageTest, ResourcesAreFoundWithoutExtensionAndStayInsideTheirFolder) {
    std::filesystem::create_directories(folder / "Levels");
    std::ofstream(folder / "Levels" / "Beginner_1_1") << "[[1,2]]";
    std::ofstream(folder / "Config.json") << "{}";
    const auto oldRoot = Resources::root();
    Resources::setRoot(folder);
    EXPECT_EQ(Resources::loadText("Levels/Beginner_1_1"), "[[1,2]]");
    EXPECT_EQ(Resources::loadText("Config"), "{}");
    EXPECT_FALSE(Resources::loadText("Levels/Missing"));
    EXPECT_FALSE(Resources::loadText("../" + folder.filename().string() + "/Config"));
    Resources::setRoot(oldRoot);
}

} // namespace
