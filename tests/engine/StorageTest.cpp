#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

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
        previousSync = AtomicFile::setSync(&::fsync);
    }
    void TearDown() override {
        AtomicFile::setSync(previousSync);
        Log::setSink(previous);
        std::filesystem::remove_all(folder);
    }
    // A store whose file holds 1 hint and whose memory holds 2, not flushed yet.
    Preferences storeWithAnUnsavedChange() const {
        Preferences store;
        store.open(file);
        store.setInt("hints", 1);
        store.flush();
        store.setInt("hints", 2);
        return store;
    }
    // The hints a store file holds, read as the game reads it at start.
    static int hintsIn(const std::filesystem::path& storeFile) {
        Preferences store;
        store.open(storeFile);
        return store.getInt("hints");
    }
    static size_t openDescriptors() {
        const auto entries = std::filesystem::directory_iterator("/proc/self/fd");
        return static_cast<size_t>(std::distance(begin(entries), end(entries)));
    }
    static constexpr int crashed = 3;

    std::filesystem::path folder, file;
    std::vector<std::string> logged;
    Log::Sink previous;
    AtomicFile::SyncCall previousSync = nullptr;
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
    Preferences store = storeWithAnUnsavedChange();
    // A child process writes and syncs the new store, then dies before replacing the old one.
    EXPECT_EXIT(
        {
            AtomicFile::setSync([](int descriptor) -> int {
                ::fsync(descriptor);
                ::_exit(crashed);
            });
            store.flush();
        },
        ::testing::ExitedWithCode(crashed), "");
    EXPECT_EQ(hintsIn(file.string() + ".tmp"), 2) << "the crash came after the whole write";
    EXPECT_EQ(hintsIn(file), 1);
    Preferences again;
    again.open(file);
    again.setInt("hints", 3);
    again.flush();
    EXPECT_EQ(hintsIn(file), 3) << "the leftover temporary does not stop the next save";
}

TEST_F(StorageTest, AFailedSyncKeepsTheOldStoreClosesTheFileAndTheNextFlushRetries) {
    Preferences store = storeWithAnUnsavedChange();
    const size_t descriptors = openDescriptors();
    AtomicFile::setSync([](int) {
        errno = EIO;
        return -1;
    });
    store.flush();
    EXPECT_EQ(openDescriptors(), descriptors);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged.front().find("not saved: cannot sync"), std::string::npos) << logged.front();
    EXPECT_EQ(hintsIn(file), 1);

    AtomicFile::setSync(previousSync);
    store.flush();
    EXPECT_EQ(hintsIn(file), 2);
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
