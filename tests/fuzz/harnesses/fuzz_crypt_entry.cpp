// One encrypted preference entry, decoded as every layout. The first byte chooses whether the
// rest is the stored text itself or the plaintext (encrypted here, so every layout's decoding
// of well-padded data is reached).
#include "FuzzSupport.h"

#include "engine/Preferences.h"
#include "progress/AesCryptography.h"
#include "progress/Base64.h"
#include "progress/CryptPrefs.h"
#include "progress/GuardedPrefs.h"

#include <stdexcept>

using Progress::CryptPrefs;

namespace {
// The errors the layer documents for an entry it cannot decode.
template <typename Read> void documented(Read read) {
    try {
        read();
    } catch (const std::invalid_argument&) {
    } catch (const std::out_of_range&) {
    } catch (const std::runtime_error&) {
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto input = FuzzSupport::Choose(data, size);
    if (!input) return 0;
    const std::string& rest = input->rest;
    const std::string key = "Entry";
    auto& store = Engine::Preferences::instance();
    store.deleteAll();
    const std::string stored =
        data[0] % 2
            ? rest
            : Progress::Base64::Encode(Progress::AesCryptography::Encrypt(
                  Progress::Bytes(rest.begin(), rest.end()), Framework::Settings::GetString("CryptKey"),
                  Framework::Settings::GetString("CryptIV")));
    store.setString(CryptPrefs::GetEncryptBase64Key(key), stored);

    documented([&] { CryptPrefs::GetString(key, "default"); });
    documented([&] { CryptPrefs::GetInt(key, 7); });
    documented([&] { CryptPrefs::GetFloat(key, 7); });
    documented([&] { CryptPrefs::GetBool(key, true); });
    documented([&] { CryptPrefs::GetIntArray(key, 3, 1); });
    documented([&] { CryptPrefs::GetFloatArray(key, 3, 1); });
    documented([&] { CryptPrefs::GetBoolArray(key, 3, true); });
    // The game's own reads never throw.
    Progress::GuardedPrefs::GetInt(key, 1, 0, 100);
    Progress::GuardedPrefs::GetBool(key, false);
    Progress::GuardedPrefs::GetBoolArray(key, 100, false);
    return 0;
}
