#pragma once

#include "progress/Bytes.h"

#include <string>

namespace Progress {

// Standard Base64 (alphabet A-Z a-z 0-9 + /, "=" padding), the text form of every stored
// ciphertext.
class Base64 {
public:
    static std::string Encode(const Bytes& data);
    // Throws std::invalid_argument for text that is not Base64. Whitespace is skipped, as the
    // platform decoder the stored files were first read with did.
    static Bytes Decode(const std::string& text);
};

} // namespace Progress
