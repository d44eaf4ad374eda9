#include "progress/AesCryptography.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace Progress {

namespace {
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

constexpr size_t keyBytes = AesCryptography::KeySize / 8;
constexpr size_t blockBytes = AesCryptography::BlockSize / 8;

// Fetched once: OpenSSL looks the algorithm up in its providers at every set-up given
// EVP_aes_256_cbc(), and every preference read and written is one.
const EVP_CIPHER* aes256Cbc() {
    static EVP_CIPHER* const cipher = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
    return cipher ? cipher : EVP_aes_256_cbc();
}

CipherContext begin(const Bytes& key, const Bytes& IV, bool encrypt) {
    if (key.size() != keyBytes) throw std::invalid_argument("AES key must be 32 bytes");
    if (IV.size() != blockBytes) throw std::invalid_argument("AES IV must be 16 bytes");
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context ||
        EVP_CipherInit_ex(context.get(), aes256Cbc(), nullptr, key.data(), IV.data(), encrypt ? 1 : 0) != 1)
        throw std::runtime_error("AES cipher cannot be set up");
    return context;
}

// Runs the whole of src through the cipher; padding is PKCS#7, OpenSSL's default.
Bytes run(const Bytes& src, const Bytes& key, const Bytes& IV, bool encrypt) {
    auto context = begin(key, IV, encrypt);
    Bytes out(src.size() + blockBytes);
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(context.get(), out.data(), &written, src.data(), static_cast<int>(src.size())) !=
            1 ||
        EVP_CipherFinal_ex(context.get(), out.data() + written, &last) != 1)
        throw std::runtime_error(encrypt ? "AES encryption failed"
                                         : "AES data does not decrypt (bad padding)");
    out.resize(static_cast<size_t>(written + last));
    return out;
}
} // namespace

Bytes AesCryptography::GetByteToken(const std::string& token, int bitSize) {
    Bytes bytes(token.begin(), token.end());
    bytes.resize(static_cast<size_t>(bitSize / 8), 0);
    return bytes;
}

Bytes AesCryptography::Encrypt(const Bytes& src, const std::string& key, const std::string& IV) {
    return Encrypt(src, GetByteToken(key, KeySize), GetByteToken(IV, BlockSize));
}

Bytes AesCryptography::Encrypt(const Bytes& src, const Bytes& key, const Bytes& IV) {
    return run(src, key, IV, true);
}

Bytes AesCryptography::Decrypt(const Bytes& src, const std::string& key, const std::string& IV) {
    return Decrypt(src, GetByteToken(key, KeySize), GetByteToken(IV, BlockSize));
}

Bytes AesCryptography::Decrypt(const Bytes& src, const Bytes& key, const Bytes& IV) {
    Bytes plain = DecryptExact(src, key, IV);
    plain.resize(src.size(), 0);
    return plain;
}

Bytes AesCryptography::DecryptExact(const Bytes& src, const Bytes& key, const Bytes& IV) {
    return run(src, key, IV, false);
}

} // namespace Progress
