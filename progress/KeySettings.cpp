/*
 * Checks the key texts by length, then by trial against the stored data. CheckStore picks the
 * entry names that look like cipher text, tries to decrypt each, and logs one total without
 * changing the store.
 */
#include "progress/KeySettings.h"

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "framework/Settings.h"
#include "progress/AesCryptography.h"
#include "progress/Base64.h"

#include <exception>

namespace Progress {

void KeySettings::Check() {
    Framework::Settings::RequireText("CryptKey", AesCryptography::KeySize / 8);
    Framework::Settings::RequireText("CryptIV", AesCryptography::BlockSize / 8);
    Framework::Settings::RequireText("EncryptionKey", AesCryptography::KeySize / 8);
}

namespace {
// A name the encrypted store wrote: Base64 of whole cipher blocks.
bool looksEncrypted(const std::string& name, Bytes& cipher) {
    try {
        cipher = Base64::Decode(name);
    } catch (const std::exception&) {
        return false;
    }
    // A plain name can be valid Base64 too: "KeyLastLevel" decodes to 9 bytes, which is no
    // multiple of 16, so it is passed over.
    return !cipher.empty() && cipher.size() % (AesCryptography::BlockSize / 8) == 0 &&
           Base64::Encode(cipher) == name;
}

bool readable(const Bytes& cipher) {
    try {
        // The result is dropped; only whether decrypting throws counts. Check belongs before this,
        // or a bad key setting could pass for unreadable entries.
        AesCryptography::Decrypt(cipher, Framework::Settings::GetString("CryptKey"),
                                 Framework::Settings::GetString("CryptIV"));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
} // namespace

void KeySettings::CheckStore() {
    const auto& store = Engine::Preferences::instance();
    int unreadable = 0;
    Bytes cipher;
    // Only names are tried, as values share their key and IV.
    for (const auto& entry : store.strings())
        if (looksEncrypted(entry.first, cipher) && !readable(cipher)) ++unreadable;
    if (unreadable == 0) return;
    Engine::Log::error("preference store " + store.file().string() + ": " + std::to_string(unreadable) +
                       " entries cannot be read with the settings \"CryptKey\" and \"CryptIV\" of " +
                       Framework::Settings::SourceOf("CryptKey") +
                       " (written with other keys?); they are kept as they are and read as absent");
}

} // namespace Progress
