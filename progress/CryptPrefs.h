#pragma once

#include "progress/Bytes.h"

#include <optional>
#include <string>
#include <vector>

namespace Progress {

// The preference store with encrypted key names and values: every entry is stored under
// Base64(AES(name)) with the text Base64(AES(value bytes)), key and IV from the "CryptKey" and
// "CryptIV" settings. The IV is fixed so a name always maps to the same stored key.
//
// An absent entry reads as the default. An entry that cannot be decoded raises: bad Base64
// std::invalid_argument, bad padding std::runtime_error, an array count beyond its data
// std::out_of_range. Nothing here flushes the store.
class CryptPrefs {
public:
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static void SetBool(const std::string& key, bool value);
    static bool GetBool(const std::string& key, bool defaultValue = false);

    static void SetIntArray(const std::string& key, const std::vector<int>& value);
    static std::vector<int> GetIntArray(const std::string& key, int defaultSize = 0, int defaultValue = 0);
    static void SetFloatArray(const std::string& key, const std::vector<float>& value);
    static std::vector<float> GetFloatArray(const std::string& key, int defaultSize = 0,
                                            float defaultValue = 0);
    static void SetBoolArray(const std::string& key, const std::vector<bool>& value);
    static std::vector<bool> GetBoolArray(const std::string& key, int defaultSize = 0,
                                          bool defaultValue = false);

    // The store key of a name; touches no store.
    static std::string GetEncryptBase64Key(const std::string& key);

private:
    static Bytes encrypt(const Bytes& plain);
    static Bytes decrypt(const Bytes& cipher);
    static void setBytes(const std::string& key, const Bytes& plain);
    // The decrypted buffer (zero-filled to the ciphertext's length), or nothing when absent.
    static std::optional<Bytes> getBytes(const std::string& key);
    // The 4-byte words of a decrypted array: its count, then the elements; the rest is fill.
    static std::vector<std::uint32_t> arrayWords(const Bytes& buffer, std::uint32_t count);
};

} // namespace Progress
