/*
 * Checks the profile file from the cipher up to the store: encryption of text first, then the JSON
 * and date text of a record, then LocalPersistentService working on a real file. The
 * ProfileFileTest cases share one folder path, which is wiped before and after each case, and they
 * read problems the service got over from the fixture's error list. One stored text, earlierFile,
 * ties the layers together: it has to decrypt under the default key, load into known field values,
 * and stay byte for byte the same when the key is at fault.
 */
#include "framework/SettingError.h"
#include "progress/Base64.h"
#include "progress/EncryptionUtil.h"
#include "progress/JsonService.h"
#include "progress/LocalPersistentService.h"
#include "progress/ProfileData.h"
#include "tests/FullDisk.h"
#include "tests/progress/StoreFixture.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

using Progress::Base64;
using Progress::DateTime;
using Progress::EncryptionUtil;
using Progress::JsonService;
using Progress::LocalPersistentService;
using Progress::ProfileData;

namespace {
// Written by `openssl enc -aes-256-cbc` under the default key with the IV 00 01 .. 0f, as an
// earlier run of the game would have written it (with a key the record does not know).
constexpr const char* earlierFile =
    "AAECAwQFBgcICQoLDA0OD/w/"
    "P6Z2JPrDfe9QizMito7UZjXXkO6+rd6xHl0ddaenn8y1Vj8TJ4GLUduHbn63C4mxyYDNDBS7tZ0KEIgFY9h3Vo"
    "shfU5O85ahOlcPKuXtTpazJBWNil8XpL2GDcxaTWrv1rusOjlTsgM/gVcRZz4ZN2MhcW7VymIe8r4916gMcr3ZRYl6N/"
    "xgTfPtIINeT2FtDdNQ"
    "rMA0auexICKjAFI2CKemTR23V8gWib+u9LNwnLSoQOu8pWGFkn8Kb/DBAA==";

// Compared as a string, so the field order, the absence of spaces and the date without a fraction
// are all part of what is expected.
constexpr const char* defaultJson =
    R"({"CompleteStages":0,"NeedShowRating":true,"IsFirstTimeShowRating":true,)"
    R"("LastTimeShowRating":"0001-01-01T00:00:00","IsPlayTutorial":false,"StartGameCount":0})";

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an error.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The stream is a temporary, closed at the end of the statement, so the content is on disk before
// a service opens the file.
void writeFile(const std::filesystem::path& file, const std::string& content) {
    std::ofstream(file, std::ios::binary) << content;
}

class ProfileFileTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // The process id keeps test programs that run side by side out of each other's folder.
        folder =
            std::filesystem::temp_directory_path() / ("zorvanta-profile-file-" + std::to_string(::getpid()));
        // A run that died earlier may have left a folder under the same process id, and its
        // profile would turn a first load into an ordinary one.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // Only the path is set. Each case starts without a profile file and writes one itself if
        // it needs it.
        file = folder / "profile";
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        StoreFixture::TearDown();
    }

    std::filesystem::path folder;
    std::filesystem::path file;
};
} // namespace

TEST(EncryptionUtilTest, RoundTripsWithAFreshIVEachTime) {
    // The lengths sit around the 16-byte block: one byte, exactly one block, more than one, and
    // many. The last text has a byte pair above ASCII, which has to come back unchanged.
    for (const std::string& text :
         std::vector<std::string>{"x", "exactly16 bytes!", R"({"CompleteStages":3})", std::string(1000, 'z'),
                                  std::string("caf\xC3\xA9")}) {
        const std::string cipher = EncryptionUtil::Encrypt(text);
        EXPECT_EQ(EncryptionUtil::Decrypt(cipher), text);
        // The IV travels in front of the cipher text, so the one-byte text already decodes to 32
        // bytes: 16 of IV and one padded block.
        const size_t length = Base64::Decode(cipher).size();
        EXPECT_TRUE(length >= 32 && length % 16 == 0) << length;
        // The same text must not encrypt to the same result twice, which holds only while each
        // call draws a new IV.
        EXPECT_NE(EncryptionUtil::Encrypt(text), cipher);
    }
}

TEST(EncryptionUtilTest, RejectsEmptyAndDamagedText) {
    // Gives the text of an invalid_argument. Another kind of exception passes through and fails
    // the test, and a call that succeeds gives "no error", which contains neither of the names
    // looked for.
    const auto message = [](auto call) {
        try {
            call();
        } catch (const std::invalid_argument& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_NE(message([] { EncryptionUtil::Encrypt(""); }).find("plainText"), std::string::npos);
    EXPECT_NE(message([] { EncryptionUtil::Decrypt(""); }).find("cipherText"), std::string::npos);
    EXPECT_THROW(EncryptionUtil::Decrypt("AAECAwQFBgcICQoLDA0ODw=="), std::invalid_argument); // an IV alone
    EXPECT_THROW(EncryptionUtil::Decrypt("not base64"), std::invalid_argument);
    std::string truncated = earlierFile;
    // Because the text ends in "==", its last 24 characters hold 5 * 3 + 1 = 16 bytes, exactly one
    // block. What is left is still valid Base64 with whole blocks, so only the padding check at
    // the end of decryption can notice the loss.
    truncated.resize(truncated.size() - 24);
    EXPECT_THROW(EncryptionUtil::Decrypt(truncated), std::exception);
}

TEST(EncryptionUtilTest, TheKeyIsASetting) {
    // This case has no fixture, so it loads the settings itself: first to start from the default
    // key that earlierFile needs, and at the end so that the changed key does not reach later
    // cases.
    Framework::Settings::Load();
    EXPECT_NO_THROW(EncryptionUtil::Decrypt(earlierFile));
    // This key has the required 32 bytes, so it is accepted and the failure comes from the
    // decryption as a runtime_error. The nine-byte key below is refused as an invalid_argument
    // before anything is encrypted.
    Framework::Settings::Set("EncryptionKey", "another_key_of_thirty_two_bytes!");
    EXPECT_THROW(EncryptionUtil::Decrypt(earlierFile), std::runtime_error);
    Framework::Settings::Set("EncryptionKey", "too short");
    EXPECT_THROW(EncryptionUtil::Encrypt("x"), std::invalid_argument);
    Framework::Settings::Load();
}

TEST(ProfileDataTest, CompactJsonByFieldName) {
    EXPECT_EQ(JsonService::ToJson(ProfileData{}), defaultJson);
    EXPECT_EQ(JsonService::ToObject<ProfileData>(defaultJson), ProfileData{});
    EXPECT_NE(JsonService::ToJson(ProfileData{}, true).find("\n  \"CompleteStages\": 0"), std::string::npos);

    // A field missing from the text keeps its default and an unknown name is skipped, so records
    // with fewer or more fields still load.
    const auto partial = JsonService::ToObject<ProfileData>(R"({"StartGameCount":4,"Extra":"ignored"})");
    EXPECT_EQ(partial.StartGameCount, 4);
    EXPECT_TRUE(partial.NeedShowRating);

    // A value of the wrong kind is refused, not converted: 1.5 would be cut to 1, and 4294967296
    // is 2^32, which would wrap to 0 in a 32-bit int. The last text is cut short, so there the
    // JSON parser itself fails.
    for (const char* bad : {"[]", "42", R"({"CompleteStages":"7"})", R"({"CompleteStages":1.5})",
                            R"({"CompleteStages":4294967296})", R"({"NeedShowRating":1})",
                            R"({"LastTimeShowRating":"yesterday"})", R"({"CompleteStages":)"})
        EXPECT_THROW(JsonService::ToObject<ProfileData>(bad), std::exception) << bad;
}

TEST(DateTimeTest, IsoTextWithoutOffset) {
    // Zeros at the end of a fraction are dropped, so ".000" disappears. An offset is accepted but
    // not applied: 14:07:09.5+07:00 stays 14:07:09.5 and is not moved to 07:07:09.5.
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
        {"2024-03-05T14:07:09.25", "2024-03-05T14:07:09.25"},
        {"2024-03-05T14:07:09.1234567", "2024-03-05T14:07:09.1234567"},
        {"2024-02-29T23:59:59.000", "2024-02-29T23:59:59"},
        {"2024-03-05T14:07:09Z", "2024-03-05T14:07:09"},
        {"2024-03-05T14:07:09.5+07:00", "2024-03-05T14:07:09.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateTime::Parse(c.text).ToIsoString(), c.written);
    EXPECT_EQ(DateTime::MinValue().ToIsoString(), "0001-01-01T00:00:00");
    // In order: a leap day in an ordinary year, a space in place of the T, hour 24, year 0, eight
    // fraction digits where seven are the limit, and no text.
    for (const char* bad : {"2023-02-29T00:00:00", "2024-03-05 14:07:09", "2024-03-05T24:00:00",
                            "0000-01-01T00:00:00", "2024-03-05T14:07:09.12345678", ""})
        EXPECT_THROW(DateTime::Parse(bad), std::invalid_argument) << bad;
}

TEST_F(ProfileFileTest, AFileWrittenByAnEarlierRunLoadsUnchanged) {
    writeFile(file, earlierFile);
    LocalPersistentService<ProfileData> service(file);
    service.Load();
    const ProfileData& data = service.Get();
    EXPECT_EQ(data.CompleteStages, 57);
    EXPECT_FALSE(data.NeedShowRating);
    EXPECT_EQ(data.LastTimeShowRating.ToIsoString(), "2024-03-05T14:07:09.1234567");
    EXPECT_TRUE(data.IsPlayTutorial);
    EXPECT_EQ(data.StartGameCount, 12);
    // A rewrite would use a new IV and change the bytes even for an equal record, so comparing the
    // text catches any write.
    EXPECT_EQ(readFile(file), earlierFile) << "loading writes nothing";
    EXPECT_TRUE(errors.empty());
}

TEST_F(ProfileFileTest, FirstLoadWritesDefaultsThatTheNextServiceReads) {
    LocalPersistentService<ProfileData> first(file);
    // Asking for the record before Load or SetRaw has supplied one is a mistake in the caller,
    // hence a logic_error.
    EXPECT_THROW(first.Get(), std::logic_error);
    int initialised = 0;
    // The hook runs after the defaults are made and before they are written, which is why the
    // count of 2 already stands in the file below.
    first.OnInitDefaultValue = [&](ProfileData& fresh) {
        ++initialised;
        fresh.StartGameCount = 2;
    };
    first.Load();
    EXPECT_EQ(initialised, 1);
    ASSERT_TRUE(std::filesystem::exists(file));
    // The cipher text differs on every write, so the decrypted JSON is what can be compared.
    EXPECT_EQ(EncryptionUtil::Decrypt(readFile(file)), R"({"CompleteStages":0,"NeedShowRating":true,)"
                                                       R"("IsFirstTimeShowRating":true,"LastTimeShowRating":)"
                                                       R"("0001-01-01T00:00:00","IsPlayTutorial":false,)"
                                                       R"("StartGameCount":2})");

    // Get hands out the held record itself. Changes made through it reach the file only with Save.
    first.Get().CompleteStages = 31;
    first.Get().LastTimeShowRating = DateTime::Parse("2025-12-31T23:59:59.9");
    first.Save();
    first.Load(); // a held record is kept
    EXPECT_EQ(first.Get().CompleteStages, 31);

    LocalPersistentService<ProfileData> second(file);
    second.Load();
    EXPECT_EQ(second.Get(), first.Get());
    // The second service has no hook of its own, so this count speaks for the first one: its
    // repeated Load did not make a new record.
    EXPECT_EQ(initialised, 1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1)
        << "no temporary file is left";
}

TEST_F(ProfileFileTest, UnreadableFilesAreKeptAsideAndReplacedByDefaults) {
    const std::string valid = EncryptionUtil::Encrypt(JsonService::ToJson(ProfileData{.CompleteStages = 9}));
    const std::string cases[] = {
        "",                                              // emptied by a write cut short
        valid.substr(0, valid.size() / 2),               // truncated
        "%%% not base64 %%%",                            //
        EncryptionUtil::Encrypt("{\"CompleteStages\":"), // decrypts, but is not the record's JSON
    };
    // Counts across the rounds because the copies stay in the folder: profile.corrupt, then
    // profile.corrupt.2, .3 and .4.
    int incident = 0;
    for (const std::string& damaged : cases) {
        SCOPED_TRACE(damaged);
        errors.clear();
        writeFile(file, damaged);

        LocalPersistentService<ProfileData> service(file);
        service.Load();
        EXPECT_EQ(service.Get(), ProfileData{});
        // Every incident keeps its own copy; none replaces an earlier one.
        const std::string aside =
            file.string() + ".corrupt" + (++incident == 1 ? "" : "." + std::to_string(incident));
        EXPECT_EQ(readFile(aside), damaged);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(file.string()), std::string::npos);

        // A second service on the same path shows that Load wrote the defaults to disk at once,
        // without a Save.
        LocalPersistentService<ProfileData> next(file);
        next.Load();
        EXPECT_EQ(next.Get(), ProfileData{});
        EXPECT_EQ(errors.size(), 1u) << "the replacement file reads cleanly";
    }
}

TEST_F(ProfileFileTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    std::filesystem::create_directories(file / "inside"); // read fails even for root
    LocalPersistentService<ProfileData> service(file);
    service.Load();
    EXPECT_EQ(service.Get(), ProfileData{});
    service.Get().CompleteStages = 52;
    // After a failed read the held defaults say nothing about what is on disk, so Save has to do
    // nothing instead of replacing a record that may be intact.
    EXPECT_NO_THROW(service.Save());
    EXPECT_TRUE(std::filesystem::is_directory(file / "inside"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1)
        << "nothing set aside or written";
    // One entry for the load and the save together: the skipped save adds no message.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
}

TEST_F(ProfileFileTest, ABadKeySettingIsRaisedAndTheFileStaysWhereItIs) {
    writeFile(file, earlierFile);
    // An empty text, a value that is not text, and a text of the wrong length. A fault in the key
    // is no sign of damage in the file, so Load must throw instead of setting the file aside as
    // corrupt.
    for (const Engine::Json::Value& key :
         {Engine::Json::Value(""), Engine::Json::Value::array(), Engine::Json::Value("short")}) {
        SCOPED_TRACE(key.dump());
        Framework::Settings::Set("EncryptionKey", key);
        LocalPersistentService<ProfileData> service(file);
        EXPECT_THROW(service.Load(), Framework::SettingError);
        EXPECT_EQ(readFile(file), earlierFile);
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".corrupt"));
    }
}

// Negative counts become 0, down to the smallest int, and each corrected field logs one error, so
// two fields give two.
TEST_F(ProfileFileTest, CountsAreNeverNegative) {
    LocalPersistentService<ProfileData> service(file, false);
    service.SetRaw(R"({"CompleteStages":-4,"StartGameCount":-2147483648})");
    EXPECT_EQ(service.Get().CompleteStages, 0);
    EXPECT_EQ(service.Get().StartGameCount, 0);
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(ProfileFileTest, AFailedWriteLeavesThePreviousFile) {
    LocalPersistentService<ProfileData> service(file);
    service.Load();
    const std::string before = readFile(file);
    // Declared only after the first Load, which needs a working disk to write the file used for
    // the comparison.
    const FullDisk full;
    service.Get().CompleteStages = 99;
    EXPECT_THROW(service.Save(), std::runtime_error);
    EXPECT_EQ(readFile(file), before);
}

// The false argument turns encryption off, so the file holds the JSON itself. SetRaw also writes
// at once, since the file matches ToRaw without a Save.
TEST_F(ProfileFileTest, PlainFilesAndRawText) {
    LocalPersistentService<ProfileData> service(file, false);
    service.SetRaw(R"({"StartGameCount":5})");
    EXPECT_EQ(service.Get().StartGameCount, 5);
    EXPECT_EQ(readFile(file), service.ToRaw());
    EXPECT_NE(service.ToRaw().find("\"StartGameCount\":5"), std::string::npos);
}
