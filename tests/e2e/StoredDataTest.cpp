// The real program against damaged, hostile and unusable stored data and settings.

#include "ProgramRun.h"
#include "tests/FolderSnapshot.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <csignal>
#include <fstream>

namespace {

constexpr const char* profileName = "1f0e9219836218361283612334326";

TEST(StoredData, StateIsAPureReadThatAlwaysPrintsJson) {
    ProgramRun program("state");
    std::ofstream(program.file("data/preferences.json"), std::ios::binary) << "{\"ints\": {\"\xff\": 1}}";
    std::ofstream(program.file(std::string("data/") + profileName), std::ios::binary) << "\xfe half";
    const auto before = FolderSnapshot(program.file("data"));

    ASSERT_EQ(program.runWith("state --data-dir data"), 0) << program.errors();
    const auto report = Engine::Json::Parse(program.printed()); // throws on anything but JSON
    EXPECT_EQ(report["preferences"]["HintCount"], 10);
    EXPECT_EQ(report["errors"].size(), 2u) << report["errors"].dump();
    EXPECT_EQ(FolderSnapshot(program.file("data")), before);

    ASSERT_EQ(program.runWith("state --data-dir none"), 0) << program.errors();
    EXPECT_FALSE(std::filesystem::exists(program.file("none")));
}

// The reminders listing is a report too: a damaged schedule is an error naming the file, never
// "nothing scheduled", and it stays where it is for the game to deal with.
TEST(StoredData, TheRemindersListingLeavesADamagedScheduleAsItIs) {
    ProgramRun program("notifications-damaged");
    for (const char* text : {"{broken", R"({"notifications": [{"id": 0, "title": "Pelmora"}]})"}) {
        SCOPED_TRACE(text);
        std::ofstream(program.file("data/notifications.json")) << text;
        const auto before = FolderSnapshot(program.file("data"));
        EXPECT_EQ(program.runWith("notifications --data-dir data"), 1);
        EXPECT_EQ(program.printed(), "");
        EXPECT_NE(program.errors().find("notifications.json is damaged"), std::string::npos)
            << program.errors();
        EXPECT_EQ(FolderSnapshot(program.file("data")), before);
    }
}

// Without --data-dir the game keeps its progress in the per-user folder; the reports read it
// from there without creating it (nor anything else) when it is missing.
TEST(StoredData, WithoutADataFolderStateReadsWhereTheGameWritesAndCreatesNothing) {
    struct Case {
        const char* name;
        const char* environment; // before HOME, which is set to the case's home folder ({home})
        const char* folder;      // where the game's files land, under that home
    };
    const Case cases[] = {
        {"home", "-u XDG_DATA_HOME", ".local/share/Zorvanta/Zorvanta"},
        {"xdg", "XDG_DATA_HOME={home}/xdg", "xdg/Zorvanta/Zorvanta"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramRun program(std::string("user-folder-") + c.name);
        const auto home = program.file("home");
        std::filesystem::create_directories(home);
        std::string environment = c.environment;
        if (const auto at = environment.find("{home}"); at != std::string::npos)
            environment.replace(at, 6, home.string());
        program.changeEnvironment(environment + " HOME=" + home.string());

        ASSERT_EQ(program.runWith("state"), 0) << program.errors();
        EXPECT_EQ(Engine::Json::Parse(program.printed())["profile"]["StartGameCount"], 0);
        ASSERT_EQ(program.runWith("notifications"), 0) << program.errors();
        EXPECT_TRUE(FolderSnapshot(home).empty()) << "a report made the per-user folder";

        std::ofstream(program.file("script.txt")) << "frames 90\ntap PlayBt\nframes 60\nquit\n";
        ASSERT_EQ(program.runWith("--video dummy --fixed-step --script script.txt"), 0) << program.errors();
        EXPECT_TRUE(std::filesystem::exists(home / c.folder / "preferences.json"));
        const auto written = FolderSnapshot(home);
        ASSERT_EQ(program.runWith("state"), 0) << program.errors();
        EXPECT_EQ(Engine::Json::Parse(program.printed())["profile"]["StartGameCount"], 1)
            << "the report reads another folder than the game wrote";
        EXPECT_EQ(FolderSnapshot(home), written);
    }
}

TEST(StoredData, ABadKeySettingStopsTheProgramBeforeAnyStoredFileIsTouched) {
    ProgramRun program("keys");
    std::ofstream(program.file("data/preferences.json"))
        << R"({"ints": {"total_notification": 2}, "strings": {}})";
    ASSERT_EQ(program.run("frames 5\nquit\n"), 0) << program.errors();
    const auto before = FolderSnapshot(program.file("data"));
    ASSERT_EQ(before.size(), 3u) << "a first run adds the profile and the lock file";

    const struct {
        const char* settings;
        const char* setting;
    } cases[] = {
        {R"({"CryptKey": "short"})", "\"CryptKey\""},
        {R"({"EncryptionKey": []})", "\"EncryptionKey\""},
        {R"({"CryptIV": ""})", "\"CryptIV\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        std::ofstream(program.file("settings.json")) << c.settings;
        for (bool state : {false, true}) {
            EXPECT_EQ(state ? program.runWith("state --data-dir data --settings settings.json")
                            : program.run("frames 5\nquit\n", "--settings settings.json"),
                      1);
            EXPECT_NE(program.errors().find(c.setting), std::string::npos) << program.errors();
            EXPECT_NE(program.errors().find("settings.json"), std::string::npos) << program.errors();
            EXPECT_EQ(FolderSnapshot(program.file("data")), before);
        }
    }
}

TEST(StoredData, AHostileSettingsFileIsLoggedAndTheGameStillStarts) {
    ProgramRun program("settings");
    const struct {
        std::string text;
        std::string logged;
    } cases[] = {
        {std::string(100000, '[') + std::string(100000, ']'), "settings.json ignored"},
        {R"({"DefaultDpi": 1e400})", "settings.json ignored"},
        // Densities no screen has would size the banner past any window.
        {R"({"DefaultDpi": 1e12})", "\"DefaultDpi\" in settings.json is 1000000000000"},
        {R"({"DefaultDpi": 0})", "\"DefaultDpi\" in settings.json is 0"},
        // A file that reads, with a value of the wrong type: that value alone is not used.
        {R"({"DefaultDpi": "high"})", "setting DefaultDpi is not a number; using the default"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        std::ofstream(program.file("settings.json")) << c.text;
        EXPECT_EQ(program.run("frames 5\nquit\n", "--settings settings.json"), 0) << program.errors();
        EXPECT_NE(program.errors().find(c.logged), std::string::npos) << program.errors();
    }
}

// Nothing read waits on a pipe or reads an endless device: each is an error naming the file, and
// the game plays on (a store that cannot be read is left as it is).
TEST(StoredData, APipeOrDeviceInPlaceOfAFileIsAnErrorNamingItAndTheGameStillStarts) {
    ProgramRun program("no-hang");
    ASSERT_EQ(::mkfifo(program.file("data/preferences.json").c_str(), 0600), 0);
    std::ofstream(program.file("remote.json")) << R"({"RemoteConfigFile": "/dev/zero"})";
    const std::pair<std::string, std::string> cases[] = {
        {"", "data/preferences.json cannot be read: it is not a regular file"},
        {"--settings /dev/zero", "/dev/zero cannot be read: it is not a regular file"},
        {"--settings remote.json", "/dev/zero cannot be read: it is not a regular file"},
    };
    for (const auto& [args, logged] : cases) {
        SCOPED_TRACE(args);
        EXPECT_EQ(program.run("frames 60\nquit\n", args), 0) << program.errors();
        EXPECT_NE(program.errors().find(logged), std::string::npos) << program.errors();
    }
    const auto report = Engine::Json::Parse(program.output("state"));
    EXPECT_EQ(report["errors"].size(), 1u) << report.dump();
    EXPECT_TRUE(std::filesystem::is_fifo(program.file("data/preferences.json")));
}

// One game per data folder: a second one says so and touches nothing, and the reports still
// read while the first plays.
TEST(StoredData, ASecondGameOnAFolderInUseSaysSoAndTouchesNothing) {
    ProgramRun program("second-game");
    program.outputTo("first.txt"); // the second run's output is kept apart
    std::ofstream(program.file("quit.txt")) << "quit\n";
    program.start("frames 90\nstate started.json\nwait 600\n"); // started up, then idle
    ASSERT_TRUE(program.waitForFile("started.json"));
    const auto before = FolderSnapshot(program.file("data"));

    EXPECT_EQ(program.runWith("--video dummy --fixed-step --data-dir data --script quit.txt"), 3);
    EXPECT_NE(program.errors().find("data is already in use by another Zorvanta"), std::string::npos)
        << program.errors();
    EXPECT_EQ(FolderSnapshot(program.file("data")), before);
    EXPECT_EQ(Engine::Json::Parse(program.output("state"))["errors"].size(), 0u);

    program.signal(SIGTERM);
    EXPECT_EQ(program.finish(), 0);
    EXPECT_EQ(program.runWith("--video dummy --fixed-step --data-dir data --script quit.txt"), 0)
        << "the folder is free once the first game has gone";
}

} // namespace
