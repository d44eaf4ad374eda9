/*
 * Turns a text into one Base64 string and back. Encrypt puts the IV in front of the cipher bytes
 * and Decrypt cuts it off again, so the string carries all but the key. Both fetch the key anew
 * through KEY_BYTES, which checks its length first.
 */
#include "progress/EncryptionUtil.h"

#include "framework/Settings.h"
#include "progress/AesCryptography.h"
#include "progress/Base64.h"

#include <unistd.h>

#include <stdexcept>

namespace Progress {

namespace {
constexpr size_t ivBytes = AesCryptography::BlockSize / 8;

Bytes freshIV() {
    Bytes IV(ivBytes);
    // The kernel's generator (the browser's crypto.getRandomValues in the web build).
    if (getentropy(IV.data(), IV.size()) != 0) throw std::runtime_error("no secure random bytes for the IV");
    return IV;
}
} // namespace

std::string EncryptionUtil::KEY() {
    return Framework::Settings::GetString("EncryptionKey");
}

Bytes EncryptionUtil::KEY_BYTES() {
    // A bad key raises a setting error here, which LocalPersistentService::Load rethrows instead
    // of treating the file as damaged.
    Framework::Settings::RequireText("EncryptionKey", AesCryptography::KeySize / 8);
    const std::string key = KEY();
    return Bytes(key.begin(), key.end());
}

std::string EncryptionUtil::Encrypt(const std::string& plainText) {
    if (plainText.empty()) throw std::invalid_argument("plainText must not be empty");
    Bytes buffer = freshIV();
    const Bytes cipher =
        AesCryptography::Encrypt(Bytes(plainText.begin(), plainText.end()), KEY_BYTES(), buffer);
    buffer.insert(buffer.end(), cipher.begin(), cipher.end());
    return Base64::Encode(buffer);
}

std::string EncryptionUtil::Decrypt(const std::string& cipherText) {
    if (cipherText.empty()) throw std::invalid_argument("cipherText must not be empty");
    const Bytes buffer = Base64::Decode(cipherText);
    // The least is a 16-byte IV plus one 16-byte cipher block: 31 bytes are refused here, 32 go
    // on.
    if (buffer.size() < 2 * ivBytes)
        throw std::invalid_argument("cipherText is too short to hold an IV and data");
    const Bytes IV(buffer.begin(), buffer.begin() + ivBytes);
    const Bytes plain =
        AesCryptography::DecryptExact(Bytes(buffer.begin() + ivBytes, buffer.end()), KEY_BYTES(), IV);
    return std::string(plain.begin(), plain.end());
}

} // namespace Progress
