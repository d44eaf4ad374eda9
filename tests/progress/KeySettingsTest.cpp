/*
 * Checks that unusable key settings are refused with a message naming the setting and its file,
 * and that a store written under other keys is reported. The tests write settings files into a
 * temporary folder made the resource root, have Settings::Load read the built-in file with an
 * optional override over it, then run Check or CheckStore. The files must be written before Load,
 * and Load must come before the check.
 */
#include "progress/KeySettings.h"
#include "engine/Resources.h"
#include "framework/SettingError.h"
#include "framework/Settings.h"
#include "progress/CryptPrefs.h"
#include "tests/progress/StoreFixture.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {
class KeySettingsTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // The process id keeps test processes running side by side out of each other's folder; the
        // removal clears what an earlier process with the same id left.
        folder = std::filesystem::temp_directory_path() / ("zorvanta-keys-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "Config");
        // The root outlives the test, so it is remembered here and put back in TearDown; later
        // tests would otherwise look in a deleted folder.
        previousRoot = Engine::Resources::root();
        Engine::Resources::setRoot(folder);
    }
    void TearDown() override {
        Engine::Resources::setRoot(previousRoot);
        std::filesystem::remove_all(folder);
        StoreFixture::TearDown();
    }

    std::filesystem::path folder, previousRoot;
};

// The closing brace is left off, and each use appends it.
constexpr const char* goodKeys =
    R"({"CryptKey": "Hm7TwqZe3LbvNa9XcuRf2KsYp4DgJo6E", "CryptIV": "Ka4WzeQ7nHs2Lb5T",
                                     "EncryptionKey": "86riddle_keyphrase_shielded_17qk")";
} // namespace

TEST_F(KeySettingsTest, EachBadKeySettingIsNamedWithItsFile) {
    // Encryption itself would zero-fill an 8-character key and cut a 17-character IV, but Check
    // refuses both lengths.
    const struct {
        std::string resource; // Config/Settings.json
        std::string override; // the --settings file, when not empty
        const char* setting;
        const char* file; // "resource" or "override": where the message must point
        const char* says;
    } cases[] = {
        {std::string(goodKeys) + "}", "", nullptr, nullptr, nullptr},
        {R"({"CryptKey": "Hm7TwqZe3LbvNa9XcuRf2KsYp4DgJo6E", "EncryptionKey": "86riddle_keyphrase_shielded_17qk"})",
         "", "CryptIV", "resource", "missing"},
        {std::string(goodKeys) + "}", R"({"EncryptionKey": ""})", "EncryptionKey", "override", "it has 0"},
        {std::string(goodKeys) + "}", R"({"EncryptionKey": []})", "EncryptionKey", "override", "not array"},
        {std::string(goodKeys) + "}", R"({"CryptKey": "sh0rtkey"})", "CryptKey", "override", "it has 8"},
        {std::string(goodKeys) + "}", R"({"CryptIV": "Ka4WzeQ7nHs2Lb5TX"})", "CryptIV", "override",
         "it has 17"},
    };
    const auto resourceFile = folder / "Config" / "Settings.json";
    const auto overrideFile = folder / "override.json";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resource + " + " + c.override);
        std::ofstream(resourceFile) << c.resource;
        std::ofstream(overrideFile) << c.override;
        // An empty path means no override. The override file exists even then, but empty, so its
        // path must not be passed.
        Framework::Settings::Load(c.override.empty() ? std::filesystem::path() : overrideFile);
        if (!c.setting) {
            EXPECT_NO_THROW(Progress::KeySettings::Check());
            continue;
        }
        try {
            Progress::KeySettings::Check();
            ADD_FAILURE() << "accepted";
        } catch (const Framework::SettingError& e) {
            const std::string message = e.what();
            // Blame follows the value: a bad override is traced to the override file even though
            // the built-in value is good, and a setting found nowhere to the built-in file.
            const auto file = std::string(c.file) == "resource" ? resourceFile : overrideFile;
            EXPECT_NE(message.find(std::string("\"") + c.setting + "\""), std::string::npos) << message;
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
            EXPECT_EQ(message.find("sh0rtkey"), std::string::npos) << "a key is never shown: " << message;
        }
    }
}

// A store written with other (well-formed) keys reads as empty progress: said so, naming the file.
TEST_F(KeySettingsTest, AStoreWrittenWithOtherKeysIsLoggedNamingItsFile) {
    std::ofstream(folder / "Config" / "Settings.json") << goodKeys << "}";
    std::ofstream(folder / "other.json") << R"({"CryptKey": "Zq7TwqZe3LbvNa9XcuRf2KsYp4DgJo6E"})";
    const auto file = folder / "preferences.json";
    // The first round is the control: the same entries under the built-in keys must raise nothing.
    for (const bool otherKeys : {false, true}) {
        SCOPED_TRACE(otherKeys ? "other keys" : "these keys");
        std::filesystem::remove(file);
        store().open(file);
        errors.clear();
        // The entries are written under this round's keys, then the second Load returns to the
        // built-in ones. In the second round CheckStore thus meets entries it cannot decrypt.
        Framework::Settings::Load(otherKeys ? folder / "other.json" : std::filesystem::path());
        Progress::CryptPrefs::SetInt("HintCount", 4);
        Progress::CryptPrefs::SetIntArray("UnlockedMaxStage", {3, 1});
        store().setInt("total_notification", 2); // a plain entry is no encrypted one
        Framework::Settings::Load();
        Progress::KeySettings::CheckStore();
        // Two unreadable entries give one message for the store, not one each.
        ASSERT_EQ(errors.size(), otherKeys ? 1u : 0u);
        if (otherKeys) {
            EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
        }
    }
    // Takes the store off the file in the temporary folder before TearDown deletes it.
    store().open({});
}
