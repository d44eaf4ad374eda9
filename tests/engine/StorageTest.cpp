/*
 * Exercises the settings store, its atomic file writes and the resource lookup against real files
 * in a folder of this process's own. The fixture empties that folder before a test, collects log
 * lines in memory and installs the real fsync; the log sink and the sync call are process-wide, so
 * both are put back afterwards. Most tests plant a file, open a store on it, change a value,
 * flush, and then judge the result from disk, through a second store or the raw bytes, because the
 * first store's memory would hide a failed write.
 */
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

using namespace Engine;

namespace {

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison, not as an error of its own.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side apart. Ids are reused, so the
        // folder is emptied before it is made.
        folder = std::filesystem::temp_directory_path() / ("zorvanta-storage-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        file = folder / "prefs";
        // The sink captures this fixture, so it must be taken out again before the fixture is
        // destroyed.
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
        // The flush between the two changes is what puts 1 on disk; the second change stays in
        // memory until the caller flushes.
        Preferences store;
        store.open(file);
        store.setInt("hints", 1);
        store.flush();
        store.setInt("hints", 2);
        return store;
    }
    // The hints a store file holds, read as the game reads it at start.
    static int hintsIn(const std::filesystem::path& storeFile) {
        // A store of its own makes the answer come from disk. It opens with write access, so on a
        // damaged file this check would itself make a copy.
        Preferences store;
        store.open(storeFile);
        return store.getInt("hints");
    }
    // Listing the folder opens a descriptor that is counted too, so only the difference between
    // two calls means anything.
    static size_t openDescriptors() {
        const auto entries = std::filesystem::directory_iterator("/proc/self/fd");
        return static_cast<size_t>(std::distance(begin(entries), end(entries)));
    }
    // The files of the test folder whose name has prefs and then this text.
    std::vector<std::filesystem::path> filesBeside(const std::string& text) const {
        std::vector<std::filesystem::path> found;
        // The listing comes in no fixed order, so a caller comparing several paths sorts them
        // first. rfind from position 0 matches only at the start of the name: notes.tmp.txt is not
        // found.
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().filename().string().rfind("prefs" + text, 0) == 0) found.push_back(entry.path());
        return found;
    }
    // Unlike 0 or 1, the usual codes of a passed or failed test run, so the code shows that the
    // child ended inside the replaced sync call.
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
    // Quotes and a line break must be escaped in the file's JSON, so this value also checks that
    // escaping is undone on reading.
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
    // The replaced sync call and the flush ran in the child alone. This process still syncs for
    // real; only the files on disk show what the child did.
    const auto temporaries = filesBeside(".tmp.");
    ASSERT_EQ(temporaries.size(), 1u);
    EXPECT_EQ(hintsIn(temporaries[0]), 2) << "the crash came after the whole write";
    EXPECT_EQ(hintsIn(file), 1);
    Preferences again;
    again.open(file);
    again.setInt("hints", 3);
    again.flush();
    EXPECT_EQ(hintsIn(file), 3) << "the leftover temporary does not stop the next save";

    // The next game, holding the folder, removes the leftover and nothing else.
    const auto victim = folder / "victim";
    std::ofstream(victim) << "mine";
    // Near misses that must stay: three, five or no characters after .tmp., and a name with
    // nothing in front of .tmp.
    for (const char* name : {"notes.tmp.txt", "prefs.tmp.short", "prefs.tmp.", ".tmp.abcdefgh"})
        std::ofstream(folder / name) << "kept";
    // This name ends in eight characters, yet it stays because it is a link, and the file it
    // points to stays as well.
    std::filesystem::create_symlink(victim, file.string() + ".tmp.linklink");
    AtomicFile::removeTemporaries(folder);
    auto left = filesBeside(".tmp.");
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left,
              (std::vector<std::filesystem::path>{file.string() + ".tmp.", file.string() + ".tmp.linklink",
                                                  file.string() + ".tmp.short"}));
    EXPECT_TRUE(std::filesystem::exists(folder / "notes.tmp.txt"));
    EXPECT_TRUE(std::filesystem::exists(folder / ".tmp.abcdefgh"));
    EXPECT_EQ(readFile(victim), "mine");
}

TEST_F(StorageTest, AFailedSyncKeepsTheOldStoreClosesTheFileAndTheNextFlushRetries) {
    Preferences store = storeWithAnUnsavedChange();
    // Counted before the failing flush, so a descriptor left open on the error path makes the
    // later count one higher.
    const size_t descriptors = openDescriptors();
    AtomicFile::setSync([](int) {
        errno = EIO;
        return -1;
    });
    store.flush();
    EXPECT_EQ(openDescriptors(), descriptors);
    EXPECT_TRUE(filesBeside(".tmp").empty()) << "no temporary left behind";
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged.front().find("not saved: cannot sync"), std::string::npos) << logged.front();
    EXPECT_EQ(hintsIn(file), 1);

    // No value is set again before this flush: the failed one must have left the change marked as
    // unsaved, or 2 would never reach the disk.
    AtomicFile::setSync(previousSync);
    store.flush();
    EXPECT_EQ(hintsIn(file), 2);
}

TEST_F(StorageTest, AFileThatIsNoStoreIsKeptAsideEveryTimeAndReadAsEmpty) {
    // Two incidents: each damaged file gets a copy of its own, the first is never replaced.
    const std::string damaged[] = {"not json", "[1, 2]", "{\"ints\": {\"a\": 1"};
    for (const std::string& text : damaged) {
        // The unnamed stream is destroyed at the end of the statement, so the bytes are in the
        // file before the store opens it.
        std::ofstream(file) << text;
        Preferences store;
        store.open(file);
        // The third text holds a complete entry for a before it breaks off. Even that is not taken
        // over: a file that fails to parse gives no values.
        EXPECT_FALSE(store.hasKey("a"));
        store.setInt("hints", 1);
        store.flush();
    }
    EXPECT_EQ(readFile(file.string() + ".corrupt"), damaged[0]);
    EXPECT_EQ(readFile(file.string() + ".corrupt.2"), damaged[1]);
    EXPECT_EQ(readFile(file.string() + ".corrupt.3"), damaged[2]);
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_NE(logged[0].find("unreadable"), std::string::npos);
    EXPECT_NE(logged[1].find(file.string() + ".corrupt.2"), std::string::npos) << logged[1];
}

TEST_F(StorageTest, EntriesThatCannotBeUsedAreLeftOutOneByOne) {
    const std::string text = R"({"ints": {"hints": 12, "text": "seven", "huge": 3000000000, "half": 1.5,
                                          "low": -2147483648},
                                 "strings": {"name": "Ada", "number": 7, "list": [1]}})";
    std::ofstream(file) << text;
    Preferences store;
    store.open(file);
    // 3000000000 is above the int limit of 2147483647 and is dropped, not wrapped; -2147483648 is
    // exactly the lowest int and stays.
    EXPECT_EQ(store.ints(), (std::map<std::string, int>{{"hints", 12}, {"low", INT_MIN}}));
    EXPECT_EQ(store.strings(), (std::map<std::string, std::string>{{"name", "Ada"}}));
    ASSERT_EQ(logged.size(), 6u); // five entries by key, and where the file was kept
    for (const char* key : {"\"text\"", "\"huge\"", "\"half\"", "\"number\"", "\"list\""}) {
        const bool named = std::any_of(logged.begin(), logged.end(), [&](const std::string& line) {
            return line.find(key) != std::string::npos;
        });
        EXPECT_TRUE(named) << key;
    }
    // The next flush drops those entries, so the file as it was is kept aside first.
    store.setInt("hints", 13);
    store.flush();
    EXPECT_EQ(readFile(file.string() + ".corrupt"), text);
    Preferences again;
    again.open(file);
    EXPECT_EQ(again.getInt("hints"), 13);
    EXPECT_EQ(again.getString("name"), "Ada");
}

// A store with an entry left out is kept aside once, and written back sound at once: starts that
// change nothing make no more copies, and copies filling every spare name never stop saving.
TEST_F(StorageTest, ADamagedStoreIsKeptAsideOnceAndSavingNeverStops) {
    const std::string text = R"({"ints": {"hints": 12, "text": "seven"}, "strings": {}})";
    for (const bool namesTaken : {false, true}) {
        SCOPED_TRACE(namesTaken ? "every spare name taken" : "a first incident");
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        if (namesTaken) {
            std::ofstream(file.string() + ".corrupt") << "old";
            // The numbers 2 to 1000 make 999 files, and .corrupt itself makes 1000. The same count
            // is expected after the opens, so no further name is tried.
            for (int n = 2; n <= 1000; ++n)
                std::ofstream(file.string() + ".corrupt." + std::to_string(n)) << "old";
        }
        std::ofstream(file) << text;
        // Nothing here calls flush: the first open must write the sound store back itself. The
        // second and third then find nothing wrong and make no copy.
        for (int start = 0; start < 3; ++start) {
            Preferences store;
            store.open(file);
            EXPECT_TRUE(store.writable());
            EXPECT_EQ(store.getInt("hints"), 12);
        }
        EXPECT_EQ(readFile(file.string() + ".corrupt"), namesTaken ? "old" : text);
        EXPECT_EQ(filesBeside(".corrupt").size(), namesTaken ? 1000u : 1u);
        EXPECT_EQ(readFile(file).find("seven"), std::string::npos) << "the sound store is written back";
    }
}

// A store that is there but cannot be read, or is no regular file, or is too large: read at once
// (a pipe would wait for a writer forever), logged naming it, and never written over.
TEST_F(StorageTest, AStoreThatCannotBeReadIsReadAtOnceAndNeverWrittenOver) {
    struct Case {
        const char* name;
        std::function<void()> make;
        // Root reads files whatever their permission bits say, so this case cannot be set up for
        // root and is skipped.
        bool rootReadsIt = false;
    };
    const Case cases[] = {
        {"a folder in its place", [&] { std::filesystem::create_directories(file / "inside"); }},
        {"no read permission",
         [&] {
             std::ofstream(file) << R"({"ints": {"hints": 52}, "strings": {}})";
             std::filesystem::permissions(file, std::filesystem::perms::none);
         },
         true},
        {"a pipe", [&] { ::mkfifo(file.c_str(), 0600); }},
        {"a link to an endless device", [&] { std::filesystem::create_symlink("/dev/zero", file); }},
        {"larger than any store",
         [&] {
             std::ofstream(file) << R"({"ints": {"hints": 52}, "strings": {}})";
             // Growing the file pads it with zero bytes to one byte over the limit, the smallest
             // size that must be refused.
             std::filesystem::resize_file(file, Preferences::kMaxFileBytes + 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        logged.clear();
        c.make();
        if (c.rootReadsIt && ::geteuid() == 0) continue;
        // symlink_status looks at the link, not its target, so a link replaced by a regular file
        // would be noticed.
        const auto before = std::filesystem::symlink_status(file).type();

        Preferences store;
        store.open(file);
        EXPECT_FALSE(store.writable());
        store.setInt("hints", 10);
        store.flush();
        EXPECT_EQ(store.getInt("hints"), 10) << "the game plays on with what is in memory";
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), before);
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".corrupt"));
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_NE(logged[0].find(file.string()), std::string::npos) << logged[0];
        if (c.rootReadsIt) std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    }
}

TEST_F(StorageTest, AWriteNeverGoesThroughAPlantedLink) {
    const auto victim = folder / "victim";
    std::ofstream(victim) << "mine";
    // The link has the plain name .tmp. A write that opened that fixed name would follow it and
    // overwrite the victim.
    std::filesystem::create_symlink(victim, file.string() + ".tmp");
    Preferences store;
    store.open(file);
    store.setInt("hints", 4);
    store.flush();
    EXPECT_EQ(readFile(victim), "mine");
    EXPECT_EQ(hintsIn(file), 4);
    EXPECT_TRUE(logged.empty());
}

TEST_F(StorageTest, AReadOnlyStoreMovesCopiesAndWritesNothing) {
    // The first text fails as a whole; in the second only a is unusable, as c is a proper string.
    // Each therefore logs one line, two in all, with none about a copy.
    const std::string damaged[] = {"not json", R"({"ints": {"a": "b"}, "strings": {"c": "d"}})"};
    for (const std::string& text : damaged) {
        std::ofstream(file) << text;
        Preferences store;
        store.open(file, Preferences::Access::ReadOnly);
        store.setInt("hints", 1);
        store.flush();
        EXPECT_EQ(readFile(file), text);
        // The one entry is the store itself, so neither a copy nor a temporary was made.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    }
    EXPECT_EQ(logged.size(), 2u) << "the damage is still reported";
}

TEST_F(StorageTest, ResourcesAreFoundWithoutExtensionAndStayInsideTheirFolder) {
    std::filesystem::create_directories(folder / "Levels");
    std::ofstream(folder / "Levels" / "Beginner_1_1") << "[[1,2]]";
    std::ofstream(folder / "Config.json") << "{}";
    // The root is shared by the whole process and the fixture does not restore it. The checks use
    // EXPECT, which carries on after a failure, so the last line still puts it back.
    const auto oldRoot = Resources::root();
    Resources::setRoot(folder);
    EXPECT_EQ(Resources::loadText("Levels/Beginner_1_1"), "[[1,2]]");
    EXPECT_EQ(Resources::loadText("Config"), "{}");
    EXPECT_FALSE(Resources::loadText("Levels/Missing"));
    // This path leaves the folder and comes back to a Config that exists, so it is refused for
    // climbing out, not for being missing.
    EXPECT_FALSE(Resources::loadText("../" + folder.filename().string() + "/Config"));
    Resources::setRoot(oldRoot);
}

} // namespace
