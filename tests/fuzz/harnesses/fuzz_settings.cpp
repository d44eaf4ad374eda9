// The settings file given with --settings, read over the built-in one, then every setting the
// program reads in every way it reads one.
#include "FuzzSupport.h"

#include "framework/SettingError.h"
#include "progress/KeySettings.h"

namespace {
const char* const keys[] = {
    "CryptKey",   "CryptIV",          "EncryptionKey",    "FontPath",
    "DefaultDpi", "IsEnableAnalytic", "RemoteConfigFile", "RemoteConfigLatencySeconds",
    "PackageId",  "Unknown"};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Framework::Settings;
    Settings::Load(FuzzSupport::FileWith("settings.json", FuzzSupport::Text(data, size)));
    try {
        Progress::KeySettings::Check();
    } catch (const Framework::SettingError&) {
    }
    for (const char* key : keys) {
        (void)Settings::GetStringOr(key, "");
        (void)Settings::GetNumberOr(key, 0);
        (void)Settings::SourceOf(key);
        try {
            (void)Settings::GetBool(key);
        } catch (const Framework::SettingError&) {
        }
    }
    return 0;
}
