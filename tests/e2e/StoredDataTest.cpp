// The real program against damaged, hostile and unusable stored data and settings.

#include "ProgramRun.h"
#include "tests/FolderSnapshot.h"

#include <gtest/gtest.h>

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

TEST(StoredData, ABadKeySettingStopsTheProgramBeforeAnyStoredFileIsTouched) {
    ProgramRun program("keys");
    std::ofstream(program.file("data/preferences.json"))
        << R"({"ints": {"total_notification": 2}, "strings": {}})";
    ASSERT_EQ(program.run("frames 5\nquit\n"), 0) << program.errors();
    const auto before = FolderSnapshot(program.file("data"));
    ASSERT_EQ(before.size(), 2u) << "a first run adds the profile";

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
    for (const std::string& text :
         {std::string(100000, '[') + std::string(100000, ']'), std::string(R"({"DefaultDpi": 1e400})")}) {
        SCOPED_TRACE(text.substr(0, 20));
        std::ofstream(program.file("settings.json")) << text;
        EXPECT_EQ(program.run("frames 5\nquit\n", "--settings settings.json"), 0) << program.errors();
        EXPECT_NE(program.errors().find("settings.json ignored"), std::string::npos) << program.errors();
    }
}

} // namespace
