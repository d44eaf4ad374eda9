#pragma once

#include "engine/Json.h"

#include <filesystem>
#include <string>

namespace Framework {

// Build settings: ids, keys and switches that are not written into the code. They come from
// "Config/Settings.json" among the resources, optionally overridden key by key by a file given
// on the command line. A missing or unreadable file is logged and contributes nothing.
//
// A missing setting, or one of the wrong type, raises SettingError.
class Settings {
public:
    // Reads the resource file, then the override file (if any path is given).
    static void Load(const std::filesystem::path& overrideFile = {});
    // Replaces one value; tests and the command line use it.
    static void Set(const std::string& key, const Engine::Json::Value& value);

    static std::string GetString(const std::string& key);
    // A file named by a string setting: a relative name is taken from the resource folder.
    static std::filesystem::path GetResourcePath(const std::string& key);
    static bool GetBool(const std::string& key);
    static double GetNumber(const std::string& key);
    // As GetString and GetNumber, but a missing or mistyped setting is logged and gives fallback.
    static std::string GetStringOr(const std::string& key, const std::string& fallback);
    static double GetNumberOr(const std::string& key, double fallback);
    static bool Has(const std::string& key);

    // Checks that a setting is a text of exactly `bytes` bytes; otherwise a SettingError that
    // names the setting and the file it came from (never its value, which may be a key).
    static void RequireText(const std::string& key, size_t bytes);
    // Where a setting's value came from: its file, or the files read when it is absent.
    static std::string SourceOf(const std::string& key);

private:
    static Engine::Json::Value& values();
    static const Engine::Json::Value& require(const std::string& key);
};

} // namespace Framework
