/*
 * Stores typed values in the preference store with both the entry's name and its value encrypted
 * and written as Base64. A setter lays the value out as bytes, usually 32-bit words, and
 * setBytes() encrypts and stores them; a getter runs the same steps backwards. The name is
 * encrypted with the same key and IV each time, so it gives the same text and the entry can be
 * found again. Changing the CryptKey or CryptIV setting therefore cuts the code off from entries
 * stored before.
 */
#include "progress/CryptPrefs.h"

#include "engine/Compat.h"
#include "engine/Preferences.h"
#include "framework/Settings.h"
#include "progress/AesCryptography.h"
#include "progress/Base64.h"

#include <cmath>
#include <stdexcept>

namespace Progress {

namespace {
Engine::Preferences& store() {
    return Engine::Preferences::instance();
}

// Values are laid out little-endian whatever the machine.
void putWord(Bytes& out, std::uint32_t word) {
    // Lowest byte first: 0x01020304 is written as 04 03 02 01.
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(word >> shift));
}

// index counts words, not bytes, and the buffer must reach that far. Word 0 is there in any
// decrypted buffer, which is at least 16 bytes long.
std::uint32_t wordAt(const Bytes& buffer, size_t index) {
    std::uint32_t word = 0;
    for (int i = 3; i >= 0; --i)
        word = (word << 8) | buffer[index * 4 + static_cast<size_t>(i)];
    return word;
}

Bytes wordBytes(std::uint32_t word) {
    Bytes out;
    putWord(out, word);
    return out;
}

// The count arrives as a finished word because int arrays store it as an int and float arrays as
// the bits of a float. Three values take 16 bytes: the count, then the values.
template <typename T, typename ToWord>
Bytes arrayBytes(std::uint32_t count, const std::vector<T>& values, ToWord toWord) {
    Bytes out;
    out.reserve((values.size() + 1) * 4);
    putWord(out, count);
    for (const T& value : values)
        putWord(out, toWord(value));
    return out;
}

// Negative numbers survive the round trip: -1 is stored as 0xFFFFFFFF and wordInt() turns it back.
std::uint32_t intWord(int value) {
    return static_cast<std::uint32_t>(value);
}
int wordInt(std::uint32_t word) {
    return static_cast<int>(word);
}
std::uint32_t floatWord(float value) {
    return Engine::Compat::BitCast<std::uint32_t>(value);
}
float wordFloat(std::uint32_t word) {
    return Engine::Compat::BitCast<float>(word);
}
} // namespace

Bytes CryptPrefs::encrypt(const Bytes& plain) {
    return AesCryptography::Encrypt(plain, Framework::Settings::GetString("CryptKey"),
                                    Framework::Settings::GetString("CryptIV"));
}

// The result keeps the ciphertext's length, with zeros where the padding was. Readers must
// therefore find the end themselves: numbers use the first word, arrays carry a count and
// GetString() trims.
Bytes CryptPrefs::decrypt(const Bytes& cipher) {
    return AesCryptography::Decrypt(cipher, Framework::Settings::GetString("CryptKey"),
                                    Framework::Settings::GetString("CryptIV"));
}

std::string CryptPrefs::GetEncryptBase64Key(const std::string& key) {
    return Base64::Encode(encrypt(Bytes(key.begin(), key.end())));
}

void CryptPrefs::setBytes(const std::string& key, const Bytes& plain) {
    store().setString(GetEncryptBase64Key(key), Base64::Encode(encrypt(plain)));
}

// Stored text that is not Base64 or does not decrypt raises an exception; it does not lead to the
// caller's default.
std::optional<Bytes> CryptPrefs::getBytes(const std::string& key) {
    const std::string stored = store().getString(GetEncryptBase64Key(key), "");
    // A value written by setBytes() is never empty text, since even empty input encrypts to one
    // block.
    if (stored.empty()) return std::nullopt;
    return decrypt(Base64::Decode(stored));
}

std::vector<std::uint32_t> CryptPrefs::arrayWords(const Bytes& buffer, std::uint32_t count) {
    // One word is the count itself. Zero fill counts as room too: three ints encrypt to 32 bytes,
    // so 7 elements would fit. The check thus stops reads past the end but does not prove the
    // count exact.
    const size_t available = buffer.size() / 4 - 1;
    if (count > available)
        throw std::out_of_range("stored array claims " + std::to_string(count) + " elements but holds " +
                                std::to_string(available));
    std::vector<std::uint32_t> words(count);
    for (size_t i = 0; i < count; ++i)
        words[i] = wordAt(buffer, i + 1);
    return words;
}

void CryptPrefs::SetString(const std::string& key, const std::string& value) {
    setBytes(key, Bytes(value.begin(), value.end()));
}

std::string CryptPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const std::string stored = store().getString(GetEncryptBase64Key(key), defaultValue);
    // The store hands back the default itself when the entry is absent, and that is plain text
    // which must not be decoded.
    if (stored == defaultValue) return defaultValue;
    const Bytes buffer = decrypt(Base64::Decode(stored));
    std::string text(buffer.begin(), buffer.end());
    // "abc" comes back with 13 zeros, which are cut here, as would be any zeros ending the value
    // itself. When all bytes are zero, npos + 1 wraps to 0 and the text becomes empty, so a stored
    // empty text reads back correctly.
    text.erase(text.find_last_not_of('\0') + 1);
    return text;
}

void CryptPrefs::SetInt(const std::string& key, int value) {
    setBytes(key, wordBytes(intWord(value)));
}

int CryptPrefs::GetInt(const std::string& key, int defaultValue) {
    auto buffer = getBytes(key);
    return buffer ? wordInt(wordAt(*buffer, 0)) : defaultValue;
}

void CryptPrefs::SetFloat(const std::string& key, float value) {
    setBytes(key, wordBytes(floatWord(value)));
}

float CryptPrefs::GetFloat(const std::string& key, float defaultValue) {
    auto buffer = getBytes(key);
    return buffer ? wordFloat(wordAt(*buffer, 0)) : defaultValue;
}

void CryptPrefs::SetBool(const std::string& key, bool value) {
    SetInt(key, value ? 1 : 0);
}

// Only a stored 1 reads as true; any other number is false.
bool CryptPrefs::GetBool(const std::string& key, bool defaultValue) {
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void CryptPrefs::SetIntArray(const std::string& key, const std::vector<int>& value) {
    setBytes(key, arrayBytes(intWord(static_cast<int>(value.size())), value, intWord));
}

std::vector<int> CryptPrefs::GetIntArray(const std::string& key, int defaultSize, int defaultValue) {
    auto buffer = getBytes(key);
    if (!buffer) return std::vector<int>(static_cast<size_t>(defaultSize), defaultValue);
    const int count = wordInt(wordAt(*buffer, 0));
    // Tested before the cast to unsigned, which would turn -1 into 4294967295.
    if (count < 0) throw std::out_of_range("stored array has a negative count");
    std::vector<int> values;
    for (std::uint32_t word : arrayWords(*buffer, static_cast<std::uint32_t>(count)))
        values.push_back(wordInt(word));
    return values;
}

void CryptPrefs::SetFloatArray(const std::string& key, const std::vector<float>& value) {
    setBytes(key, arrayBytes(floatWord(static_cast<float>(value.size())), value, floatWord));
}

std::vector<float> CryptPrefs::GetFloatArray(const std::string& key, int defaultSize, float defaultValue) {
    auto buffer = getBytes(key);
    if (!buffer) return std::vector<float>(static_cast<size_t>(defaultSize), defaultValue);
    // The count is stored as a float; anything that is not a small whole count is damage.
    const float count = wordFloat(wordAt(*buffer, 0));
    // Written as a negated range so that NaN, which fails every comparison, is refused too. The
    // upper limit is loose but keeps the cast below in range; arrayWords() then checks against the
    // real room.
    if (!(count >= 0 && count <= static_cast<float>(buffer->size())))
        throw std::out_of_range("stored float array has an invalid count");
    std::vector<float> values;
    for (std::uint32_t word : arrayWords(*buffer, static_cast<std::uint32_t>(count)))
        values.push_back(wordFloat(word));
    return values;
}

// Each flag is widened to an int of 0 or 1, so the entry has the same layout as an int array and
// takes four bytes a flag.
void CryptPrefs::SetBoolArray(const std::string& key, const std::vector<bool>& value) {
    std::vector<int> ints(value.begin(), value.end());
    SetIntArray(key, ints);
}

std::vector<bool> CryptPrefs::GetBoolArray(const std::string& key, int defaultSize, bool defaultValue) {
    std::vector<bool> flags;
    for (int value : GetIntArray(key, defaultSize, defaultValue ? 1 : 0))
        flags.push_back(value == 1);
    return flags;
}

} // namespace Progress
