#pragma once

#include "progress/Bytes.h"

#include <string>

namespace Progress {

// Encryption of whole stored files: Base64(IV || AES-256-CBC(text)) with a fresh random IV per
// call, under the key text of the "EncryptionKey" setting. Files written with one key text can
// be read only with the same text.
class EncryptionUtil {
public:
    static std::string KEY();
    // The key text's UTF-8 bytes; Framework::SettingError unless the setting is a text of 32 bytes.
    static Bytes KEY_BYTES();

    // std::invalid_argument naming "plainText" for an empty text.
    static std::string Encrypt(const std::string& plainText);
    // std::invalid_argument naming "cipherText" for an empty text or one too short to hold an
    // IV and a block; the errors of Base64 and the cipher for damaged text.
    static std::string Decrypt(const std::string& cipherText);
};

} // namespace Progress
