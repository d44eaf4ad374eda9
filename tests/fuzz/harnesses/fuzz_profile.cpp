// The profile file: Base64 of an IV and AES ciphertext of the record's JSON. The first byte
// chooses whether the rest is the file as stored or the record's text (encrypted here, so the
// JSON reading is reached), or the plain form of the same service.
#include "FuzzSupport.h"

#include "progress/EncryptionUtil.h"
#include "progress/JsonService.h"
#include "progress/LocalPersistentService.h"
#include "progress/ProfileData.h"

#include <cstdlib>
#include <exception>

using Progress::LocalPersistentService;
using Progress::ProfileData;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto input = FuzzSupport::Choose(data, size);
    if (!input) return 0;
    const std::string& rest = input->rest;
    ProfileData record;
    try {
        switch (input->way % 3) {
        case 0:
            record = LocalPersistentService<ProfileData>::Decode(rest, true);
            break;
        case 1:
            if (rest.empty()) return 0;
            record =
                LocalPersistentService<ProfileData>::Decode(Progress::EncryptionUtil::Encrypt(rest), true);
            break;
        default:
            record = LocalPersistentService<ProfileData>::Decode(rest, false);
            break;
        }
    } catch (const std::exception&) {
        return 0; // the file's damage, which the service keeps aside
    }
    // A record that was read is written and read back unchanged.
    if (Progress::JsonService::ToObject<ProfileData>(Progress::JsonService::ToJson(record)) != record)
        std::abort();
    return 0;
}
