#pragma once

#include "progress/Bytes.h"

#include <string>

namespace Progress {

// AES-256 in CBC mode with PKCS#7 padding. Key and IV texts become bytes through
// GetByteToken; byte keys must be 32 bytes and byte IVs 16 bytes.
class AesCryptography {
public:
    static constexpr int BlockSize = 128;
    static constexpr int KeySize = 256;

    static Bytes Encrypt(const Bytes& src, const std::string& key, const std::string& IV);
    static Bytes Encrypt(const Bytes& src, const Bytes& key, const Bytes& IV);

    // Returns a buffer as long as src: the plaintext followed by zero bytes where the padding
    // was. Throws std::runtime_error when src does not decrypt to valid padding.
    static Bytes Decrypt(const Bytes& src, const std::string& key, const std::string& IV);
    static Bytes Decrypt(const Bytes& src, const Bytes& key, const Bytes& IV);
    // The plaintext alone, without the zero fill.
    static Bytes DecryptExact(const Bytes& src, const Bytes& key, const Bytes& IV);

    // The token's UTF-8 bytes cut or zero-filled to bitSize / 8 bytes.
    static Bytes GetByteToken(const std::string& token, int bitSize);
};

} // namespace Progress
