/*
 * Checks the encrypted preference layer from its entries down to the AES and Base64 steps beneath.
 * An entry's name and its value are each encrypted under the CryptKey and CryptIV settings,
 * Base64-encoded and kept in the string store that the fixture provides. Tests that plant or
 * inspect raw entries therefore ask GetEncryptBase64Key for the place, under the settings in force
 * at that moment. The AES and Base64 tests work on bytes directly and need no store.
 */
#include "progress/CryptPrefs.h"
#include "progress/AesCryptography.h"
#include "progress/Base64.h"
#include "tests/progress/StoreFixture.h"

#include <stdexcept>

using Progress::AesCryptography;
using Progress::Base64;
using Progress::Bytes;
using Progress::CryptPrefs;

namespace {
class CryptPrefsTest : public StoreFixture {
protected:
    // Puts raw ciphertext bytes under a name's stored key, as a damaged or foreign store would.
    static void storeCipher(const std::string& name, const Bytes& plain) {
        // The bytes pass through the same steps as a real entry, so they decrypt with valid
        // padding and a test reaches the checks on the layout inside.
        store().setString(
            CryptPrefs::GetEncryptBase64Key(name),
            Base64::Encode(AesCryptography::Encrypt(plain, Framework::Settings::GetString("CryptKey"),
                                                    Framework::Settings::GetString("CryptIV"))));
    }
};
} // namespace

// Expected texts come from `openssl enc -aes-256-cbc -K <hex of key text> -iv <hex of IV text> -a`
// on the bytes shown, with the key and IV texts cut or zero-filled to 32 and 16 bytes.
TEST_F(CryptPrefsTest, StoredFormMatchesOpensslOnKnownAnswers) {
    // Without a value, expected is the stored key of the name; with one, it is the stored text of
    // that integer.
    struct Case {
        const char* cryptKey;
        const char* cryptIV;
        const char* name;
        std::optional<int> value;
        const char* expected;
    };
    const Case cases[] = {
        {"Hm7TwqZe3LbvNa9XcuRf2KsYp4DgJo6E", "Ka4WzeQ7nHs2Lb5T", "HintCount", {}, "CeYXi2KwIQ2kPDYfMHuznQ=="},
        {"Hm7TwqZe3LbvNa9XcuRf2KsYp4DgJo6E", "Ka4WzeQ7nHs2Lb5T", "HintCount", 10, "KMsbYh3UaeDf1hRTU0Gxfw=="},
        {"Hm7TwqZe3LbvNa9XcuRf2KsYp4DgJo6E", "Ka4WzeQ7nHs2Lb5T", "HintCount", -1, "6x4Kw/jKb2iGz7+4nlivig=="},
        // Longer texts are cut to the key and block size.
        {"Hm7TwqZe3LbvNa9XcuRf2KsYp4DgJo6EEXTRA123",
         "Ka4WzeQ7nHs2Lb5Tmore",
         "HintCount",
         {},
         "CeYXi2KwIQ2kPDYfMHuznQ=="},
        // Shorter texts are filled with zero bytes.
        {"shortkey", "iv", "HintCount", {}, "9dPonyTvTjUMQs7FUzKkLA=="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cryptKey) + " / " + c.cryptIV);
        // Both settings must be in place before the case touches CryptPrefs, since the name's key
        // and the value depend on them.
        Framework::Settings::Set("CryptKey", c.cryptKey);
        Framework::Settings::Set("CryptIV", c.cryptIV);
        if (!c.value) {
            EXPECT_EQ(CryptPrefs::GetEncryptBase64Key(c.name), c.expected);
            continue;
        }
        CryptPrefs::SetInt(c.name, *c.value);
        // Comparing the raw text pins the written form; the read back alone would also pass if
        // writing and reading shared the same mistake.
        EXPECT_EQ(store().getString(CryptPrefs::GetEncryptBase64Key(c.name)), c.expected);
        EXPECT_EQ(CryptPrefs::GetInt(c.name, 0), *c.value);
    }
}

TEST_F(CryptPrefsTest, NamesAndValuesNeverStandInClear) {
    CryptPrefs::SetString("PlayerName", "PlayerName");
    CryptPrefs::SetInt("HintCount", 10);
    // The same word serves as name and value, so one search covers both sides of each entry.
    for (const auto& [key, value] : store().strings()) {
        EXPECT_EQ(key.find("PlayerName"), std::string::npos);
        EXPECT_EQ(value.find("PlayerName"), std::string::npos);
    }
    // Lookup by name needs the same key text each time: an IV drawn afresh for each call would
    // make a stored entry impossible to find.
    EXPECT_EQ(CryptPrefs::GetEncryptBase64Key("a"), CryptPrefs::GetEncryptBase64Key("a"));
    EXPECT_NE(CryptPrefs::GetEncryptBase64Key("a"), CryptPrefs::GetEncryptBase64Key("b"));
}

TEST_F(CryptPrefsTest, ValuesReadBackAsWritten) {
    EXPECT_EQ(CryptPrefs::GetInt("absent", 42), 42);
    EXPECT_EQ(CryptPrefs::GetString("absent", "fallback"), "fallback");
    // For an absent array the fallback is repeated to the requested count: 3 and 7 give {7, 7, 7}.
    EXPECT_EQ(CryptPrefs::GetIntArray("absent", 3, 7), (std::vector<int>{7, 7, 7}));

    // An empty string is a stored value, not an absence, so the fallback must not appear.
    CryptPrefs::SetString("empty", "");
    EXPECT_EQ(CryptPrefs::GetString("empty", "not empty"), "");

    // The length of 5 keeps both zero bytes in the written string. Reading drops them, so text
    // ending in zeros does not come back whole.
    CryptPrefs::SetString("nul", std::string("abc\0\0", 5));
    EXPECT_EQ(CryptPrefs::GetString("nul", ""), "abc");

    // Longer than one 16-byte block and with bytes above 127, so block chaining and signed
    // characters both come into play.
    CryptPrefs::SetString("text", "Zorvanta \xC3\xA9t\xC3\xA9 over sixteen bytes");
    EXPECT_EQ(CryptPrefs::GetString("text"), "Zorvanta \xC3\xA9t\xC3\xA9 over sixteen bytes");

    CryptPrefs::SetFloat("float", -2.75f);
    EXPECT_EQ(CryptPrefs::GetFloat("float", 0), -2.75f);

    // An array stored with no elements is still present: neither the count 5 nor the fallback 9 is
    // used.
    CryptPrefs::SetIntArray("none", {});
    EXPECT_TRUE(CryptPrefs::GetIntArray("none", 5, 9).empty());

    CryptPrefs::SetIntArray("ints", {1, -2, 2147483647, 0});
    EXPECT_EQ(CryptPrefs::GetIntArray("ints"), (std::vector<int>{1, -2, 2147483647, 0}));

    CryptPrefs::SetFloatArray("floats", {0.5f, -3.0f, 1e30f});
    EXPECT_EQ(CryptPrefs::GetFloatArray("floats"), (std::vector<float>{0.5f, -3.0f, 1e30f}));

    // The fallback is the opposite of what was stored, so falling back to it would fail the test.
    CryptPrefs::SetBoolArray("flags", std::vector<bool>(100, false));
    EXPECT_EQ(CryptPrefs::GetBoolArray("flags", 100, true), std::vector<bool>(100, false));
}

TEST_F(CryptPrefsTest, StoredCountsAreLaidOutAsTheFormatSays) {
    // A float array keeps its count as a float, a bool array as integers 1/0.
    CryptPrefs::SetFloatArray("floats", {9.0f, 8.0f, 7.0f});
    // Reading the array as a single float yields its leading count. An integer 3 in that place
    // would read as a tiny fraction, not 3.0.
    EXPECT_EQ(CryptPrefs::GetFloat("floats", 0), 3.0f);
    CryptPrefs::SetBoolArray("flags", {true, false, true});
    EXPECT_EQ(CryptPrefs::GetIntArray("flags"), (std::vector<int>{1, 0, 1}));
    // Only exactly 1 reads as true.
    CryptPrefs::SetIntArray("flags", {2, 1, -1});
    EXPECT_EQ(CryptPrefs::GetBoolArray("flags"), (std::vector<bool>{false, true, false}));
    // A single flag follows the same rule: 2 is false, and the true default does not apply because
    // the entry exists.
    CryptPrefs::SetInt("bool", 2);
    EXPECT_FALSE(CryptPrefs::GetBool("bool", true));
}

TEST_F(CryptPrefsTest, DamagedEntriesRaiseTheirError) {
    const std::string key = CryptPrefs::GetEncryptBase64Key("damaged");
    // Lays each number out low byte first, so 6 becomes the bytes 6, 0, 0, 0. For an array the
    // first word is the count and the rest are elements.
    auto words = [](std::initializer_list<std::uint32_t> values) {
        Bytes bytes;
        for (auto v : values)
            for (int shift = 0; shift < 32; shift += 8)
                bytes.push_back(static_cast<std::uint8_t>(v >> shift));
        return bytes;
    };

    // Each depth of damage has its own error: invalid_argument for bad Base64, runtime_error for
    // bad padding, out_of_range for a count that does not fit the data.
    store().setString(key, "not*base64");
    EXPECT_THROW(CryptPrefs::GetInt("damaged", 0), std::invalid_argument);

    store().setString(key, "AAAAAAAAAAAAAAAAAAAAAA=="); // one block that does not decrypt to valid padding
    EXPECT_THROW(CryptPrefs::GetInt("damaged", 0), std::runtime_error);
    EXPECT_THROW(CryptPrefs::GetString("damaged", ""), std::runtime_error);

    // The count promises six elements, 24 bytes, but only two words, 8 bytes, follow.
    storeCipher("damaged", words({6, 1, 2}));
    EXPECT_THROW(CryptPrefs::GetIntArray("damaged"), std::out_of_range);
    EXPECT_THROW(CryptPrefs::GetBoolArray("damaged"), std::out_of_range);
    // This count is -1 when signed and over four billion when unsigned; neither matches the one
    // element present.
    storeCipher("damaged", words({0xFFFFFFFFu, 1}));
    EXPECT_THROW(CryptPrefs::GetIntArray("damaged"), std::out_of_range);
    // A NaN makes both count < 0 and count > limit false, so a range check written that way would
    // let it through.
    storeCipher("damaged", words({0x7FC00000u})); // a NaN count
    EXPECT_THROW(CryptPrefs::GetFloatArray("damaged"), std::out_of_range);
}

TEST(AesCryptographyTest, ByteTokensAndZeroFilledDecryption) {
    const std::string forty(40, 'k');
    // The size is in bits: 256 asks for 32 bytes, so forty characters are cut and ten are filled
    // up.
    EXPECT_EQ(AesCryptography::GetByteToken(forty, 256), Bytes(32, 'k'));
    Bytes ten(10, 't');
    ten.resize(32, 0);
    EXPECT_EQ(AesCryptography::GetByteToken(std::string(10, 't'), 256), ten);

    const Bytes plain = {1, 2, 3};
    const Bytes cipher = AesCryptography::Encrypt(plain, "key", "iv");
    ASSERT_EQ(cipher.size(), 16u);
    // Decrypt returns the whole block with zeros where the padding was, so the original length of
    // 3 is lost; DecryptExact returns just the text.
    EXPECT_EQ(AesCryptography::Decrypt(cipher, "key", "iv"),
              (Bytes{1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Input that fills a block still gains a whole block of padding, so 16 bytes become 32.
    EXPECT_EQ(AesCryptography::Encrypt(Bytes(16, 0), "key", "iv").size(), 32u);
    // The overload taking bytes wants exact sizes and refuses a 31-byte key, where the text
    // overload would fill it.
    EXPECT_THROW(AesCryptography::Encrypt(plain, Bytes(31, 0), Bytes(16, 0)), std::invalid_argument);
}

// Several blocks chained: from `openssl enc -aes-256-cbc -a` with the key and IV texts "key"
// and "iv" zero-filled.
TEST(AesCryptographyTest, ChainedBlocksMatchOpenssl) {
    // These 44 bytes need 4 of padding and make three blocks, so the second and third depend on
    // the chaining.
    const std::string text = "The stored form stays byte for byte the same";
    const Bytes cipher = AesCryptography::Encrypt(Bytes(text.begin(), text.end()), "key", "iv");
    EXPECT_EQ(Base64::Encode(cipher), "norGSwTMOHOIqnCQAxPCF+1JirzwgWR8TPw9RUSwuvQEfXG2+I32w3Lzs15Ajwmz");
    const Bytes back = AesCryptography::DecryptExact(cipher, AesCryptography::GetByteToken("key", 256),
                                                     AesCryptography::GetByteToken("iv", 128));
    EXPECT_EQ(std::string(back.begin(), back.end()), text);
}

// A block encrypted alone decrypts, as the first block of a longer text, to itself: so a chosen
// last block shows how its padding is read.
TEST(AesCryptographyTest, PaddingIsReadStrictly) {
    const Bytes key(32, 7), IV(16, 9);
    const auto lastBlock = [&](const Bytes& block) {
        Bytes cipher = AesCryptography::Encrypt(block, key, IV);
        // Encrypting 16 bytes gives 32. Dropping the added padding block leaves the caller's block
        // last, where its own final bytes are read as padding.
        cipher.resize(16);
        return cipher;
    };
    // A final 1 removes one byte and leaves fifteen; sixteen bytes of 16 are all padding and leave
    // nothing.
    Bytes fifteen(15, 'a');
    fifteen.push_back(1);
    EXPECT_EQ(AesCryptography::DecryptExact(lastBlock(fifteen), key, IV), Bytes(15, 'a'));
    EXPECT_EQ(AesCryptography::DecryptExact(lastBlock(Bytes(16, 16)), key, IV), Bytes());

    // The last byte claims three bytes of padding but the one before it is 2, so looking at the
    // last byte alone would accept this block.
    Bytes mixed(13, 'a');
    mixed.insert(mixed.end(), {3, 2, 3});
    // Padding lengths run from 1 to 16, which rules out 0 and 17.
    const Bytes damaged[] = {Bytes(16, 0), Bytes(16, 17), mixed};
    for (const Bytes& block : damaged)
        EXPECT_THROW(AesCryptography::DecryptExact(lastBlock(block), key, IV), std::runtime_error);
    // Ciphertext must be a non-empty multiple of 16 bytes.
    for (const Bytes& cipher : {Bytes(), Bytes(15, 1), Bytes(17, 1)})
        EXPECT_THROW(AesCryptography::DecryptExact(cipher, key, IV), std::runtime_error);
}

TEST(Base64Test, EncodesAndRejects) {
    // One and two leftover bytes take two and one padding signs; the last case yields both + and
    // /.
    const struct {
        Bytes data;
        const char* text;
    } cases[] = {
        {{}, ""}, {{'f'}, "Zg=="}, {{'f', 'o'}, "Zm8="}, {{'f', 'o', 'o'}, "Zm9v"}, {{0xFB, 0xFF}, "+/8="}};
    for (const auto& c : cases) {
        EXPECT_EQ(Base64::Encode(c.data), c.text);
        EXPECT_EQ(Base64::Decode(c.text), c.data);
    }
    // Line breaks are skipped between groups and at the end.
    EXPECT_EQ(Base64::Decode("Zm9v\r\nZg==\n"), (Bytes{'f', 'o', 'o', 'f'}));
    // These cover a short group, misplaced or excess padding, and a character outside the
    // alphabet.
    for (const char* bad : {"Zg=", "Z===", "Zg=a", "Zm9v!A==", "===="})
        EXPECT_THROW(Base64::Decode(bad), std::invalid_argument) << bad;
}
