/*
 * Encrypts and decrypts byte buffers with Nettle's AES-256 in CBC mode. The overloads taking texts
 * turn key and IV into bytes of the right length and pass them to the byte overloads, which do the
 * work. Encryption pads first; DecryptExact() checks and removes that padding, and Decrypt()
 * builds on it. Calls share no state: each prepares its own key context and its own copy of the
 * IV.
 */
#include "progress/AesCryptography.h"

#include <nettle/aes.h>
#include <nettle/cbc.h>

#include <algorithm>
#include <stdexcept>

namespace Progress {

namespace {
constexpr size_t keyBytes = AesCryptography::KeySize / 8;
constexpr size_t blockBytes = AesCryptography::BlockSize / 8;
// Ties the bit sizes in the header (256 / 8 = 32, 128 / 8 = 16) to Nettle's, so changing one alone
// stops the build.
static_assert(blockBytes == AES_BLOCK_SIZE && keyBytes == AES256_KEY_SIZE);

// Nettle's CBC takes the block function with an untyped context.
void encryptBlocks(const void* context, size_t length, uint8_t* dst, const uint8_t* src) {
    aes256_encrypt(static_cast<const aes256_ctx*>(context), length, dst, src);
}

// The context must come from aes256_set_decrypt_key; an encryption context holds a different key
// schedule.
void decryptBlocks(const void* context, size_t length, uint8_t* dst, const uint8_t* src) {
    aes256_decrypt(static_cast<const aes256_ctx*>(context), length, dst, src);
}

// Nettle takes key and IV as bare pointers without lengths, so a shorter buffer would be read past
// its end.
void checkSizes(const Bytes& key, const Bytes& IV) {
    if (key.size() != keyBytes) throw std::invalid_argument("AES key must be 32 bytes");
    if (IV.size() != blockBytes) throw std::invalid_argument("AES IV must be 16 bytes");
}

// PKCS#7: one to sixteen bytes, each holding their count, so that a whole block always ends it.
Bytes padded(const Bytes& src) {
    // 20 bytes get 12 more and become 32; 16 bytes get a full block of 16 and also become 32.
    const size_t fill = blockBytes - src.size() % blockBytes;
    Bytes out(src);
    out.insert(out.end(), fill, static_cast<uint8_t>(fill));
    return out;
}

// The length of plain without its padding; throws when the padding is not well formed.
size_t unpaddedSize(const Bytes& plain) {
    const size_t fill = plain.back();
    // The range is tested first, so that stepping back fill bytes stays inside the buffer, which
    // holds at least one block.
    if (fill == 0 || fill > blockBytes ||
        !std::all_of(plain.end() - static_cast<std::ptrdiff_t>(fill), plain.end(),
                     [fill](uint8_t b) { return b == fill; }))
        throw std::runtime_error("AES data does not decrypt (bad padding)");
    return plain.size() - fill;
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
    checkSizes(key, IV);
    aes256_ctx context;
    aes256_set_encrypt_key(&context, key.data());
    // CBC overwrites its IV buffer as it goes, so it works on a copy.
    Bytes chain(IV);
    Bytes out = padded(src);
    cbc_encrypt(&context, &encryptBlocks, blockBytes, chain.data(), out.size(), out.data(), out.data());
    return out;
}

Bytes AesCryptography::Decrypt(const Bytes& src, const std::string& key, const std::string& IV) {
    return Decrypt(src, GetByteToken(key, KeySize), GetByteToken(IV, BlockSize));
}

Bytes AesCryptography::Decrypt(const Bytes& src, const Bytes& key, const Bytes& IV) {
    Bytes plain = DecryptExact(src, key, IV);
    // A 32-byte src holding 20 bytes of text gives those 20 bytes and then 12 zeros.
    plain.resize(src.size(), 0);
    return plain;
}

Bytes AesCryptography::DecryptExact(const Bytes& src, const Bytes& key, const Bytes& IV) {
    checkSizes(key, IV);
    // Padding makes even an empty input one block long, so Encrypt() never produces an empty
    // result.
    if (src.empty() || src.size() % blockBytes != 0)
        throw std::runtime_error("AES data is not a whole number of blocks");
    aes256_ctx context;
    aes256_set_decrypt_key(&context, key.data());
    Bytes chain(IV);
    Bytes plain(src.size());
    cbc_decrypt(&context, &decryptBlocks, blockBytes, chain.data(), src.size(), plain.data(), src.data());
    plain.resize(unpaddedSize(plain));
    return plain;
}

} // namespace Progress
