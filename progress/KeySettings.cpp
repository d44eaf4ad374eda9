/*
 * Requires the three key settings to be texts of fixed length, taken from the cipher's bit sizes
 * divided by eight.
 */
#include "progress/KeySettings.h"

#include "framework/Settings.h"
#include "progress/AesCryptography.h"

namespace Progress {

void KeySettings::Check() {
    Framework::Settings::RequireText("CryptKey", AesCryptography::KeySize / 8);
    Framework::Settings::RequireText("CryptIV", AesCryptography::BlockSize / 8);
    Framework::Settings::RequireText("EncryptionKey", AesCryptography::KeySize / 8);
}

} // namespace Progress
