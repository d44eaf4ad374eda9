/*
 * Keeps the settings in one store filled from the resource file and then the optional override
 * file, where a later file replaces the keys it names. Lookups go through values(), which loads
 * the resource file if nothing has been loaded yet. Each value's origin is kept beside it, so that
 * a SettingError can tell which file to correct. The typed getters raise that error, while the
 * variants ending in Or log it and give the caller's fallback.
 */
#include "framework/Settings.h"

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/SettingError.h"

#include <map>
#include <optional>
#include <vector>

namespace Framework {

namespace {
// The largest settings file read; the build's own is a few kilobytes.
constexpr std::size_t kMaxSettingsBytes = std::size_t{1} << 20;
// Set when Load() begins, whatever it finds, so a missing file is logged once and not searched for
// again at each lookup.
bool loaded = false;

// A key in values also has an entry in sources, so code that changes one must change the other.
struct Store {
    Engine::Json::Value values = Engine::Json::Value::object();
    std::map<std::string, std::string> sources; // the file each value came from
    std::vector<std::string> files;             // every file read, in order
};

Store& store() {
    static Store settings;
    return settings;
}

// The file is listed before it is parsed, so SourceOf() names it even when its text is broken.
// Parsing and the object check come before any value changes, so a broken file leaves the earlier
// values as they were.
void merge(const std::string& text, const std::string& source) {
    auto& settings = store();
    settings.files.push_back(source);
    try {
        auto doc = Engine::Json::Parse(text);
        if (!doc.is_object()) throw std::runtime_error("not a JSON object");
        for (const auto& [key, value] : doc.items())
            settings.sources[key] = source;
        // With A=1, B=2 in the resource and B=3 in the override, the result is A=1, B=3.
        settings.values.update(doc);
    } catch (const std::exception& e) {
        Engine::Log::error("settings " + source + " ignored: " + Engine::Log::excerpt(e.what(), 160));
    }
}

// An unreadable override becomes nullopt, so Load() carries on with the resource values alone.
std::optional<std::string> readOverride(const std::filesystem::path& file) {
    try {
        return Engine::AtomicFile::read(file, kMaxSettingsBytes);
    } catch (const Engine::AtomicFile::Unreadable& e) {
        Engine::Log::error(std::string("settings ") + e.what());
        return std::nullopt;
    }
}

template <typename Value, typename Read> Value readOr(const Value& fallback, Read read) {
    try {
        return read();
    } catch (const std::exception& e) {
        Engine::Log::error(std::string(e.what()) + "; using the default");
        return fallback;
    }
}
} // namespace

// Loading on demand takes no override file; a program that wants one calls Load() with its path.
Engine::Json::Value& Settings::values() {
    if (!loaded) Load();
    return store().values;
}

void Settings::Load(const std::filesystem::path& overrideFile) {
    loaded = true;
    // Starting from an empty store also drops values given earlier through Set().
    store() = Store{};
    const char* resource = "Config/Settings";
    const auto resourceFile = Engine::Resources::find(resource);
    const std::string resourceName = resourceFile ? resourceFile->string() : resource;
    if (auto text = Engine::Resources::loadText(resource))
        merge(*text, resourceName);
    else
        Engine::Log::error("settings resource " + resourceName + " is missing");
    if (overrideFile.empty()) return;
    if (auto text = readOverride(overrideFile))
        merge(*text, overrideFile.string());
    else
        Engine::Log::error("settings file " + overrideFile.string() + " cannot be read");
}

// Going through values() loads the files first; otherwise the first later lookup would load them
// and wipe this value.
void Settings::Set(const std::string& key, const Engine::Json::Value& value) {
    values()[key] = value;
    store().sources[key] = "a value set while running";
}

bool Settings::Has(const std::string& key) {
    return values().contains(key);
}

std::string Settings::SourceOf(const std::string& key) {
    values(); // the settings load on first use
    const auto& settings = store();
    if (auto it = settings.sources.find(key); it != settings.sources.end()) return it->second;
    std::string files;
    for (const auto& file : settings.files)
        files += (files.empty() ? "" : " and ") + file;
    return files.empty() ? "no settings file" : files;
}

// The reference points into the store, so it is used before the next Load() or Set().
const Engine::Json::Value& Settings::require(const std::string& key) {
    auto& settings = values();
    auto it = settings.find(key);
    if (it == settings.end())
        throw SettingError("unknown setting: " + key + " (not in " + SourceOf(key) + ")");
    return *it;
}

// A value that is not text comes back as its JSON text: 12 gives "12" and true gives "true".
std::string Settings::GetString(const std::string& key) {
    const auto& value = require(key);
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// An absolute path in the setting replaces the resource root, as the path operator / does.
std::filesystem::path Settings::GetResourcePath(const std::string& key) {
    return Engine::Resources::root() / GetString(key);
}

bool Settings::GetBool(const std::string& key) {
    const auto& value = require(key);
    if (!value.is_boolean()) throw SettingError("setting " + key + " is not true or false");
    return value.get<bool>();
}

double Settings::GetNumber(const std::string& key) {
    const auto& value = require(key);
    if (!value.is_number()) throw SettingError("setting " + key + " is not a number");
    return value.get<double>();
}

void Settings::RequireText(const std::string& key, size_t bytes) {
    const std::string rule = " must be a text of " + std::to_string(bytes) + " ASCII characters";
    // Tested before require(), so that the message for a missing key also states the expected
    // length.
    if (!Has(key))
        throw SettingError("setting \"" + key + "\" is missing from " + SourceOf(key) + ";" + rule);
    const auto& value = require(key);
    const std::string where = "setting \"" + key + "\" in " + SourceOf(key);
    if (!value.is_string()) throw SettingError(where + rule + ", not " + value.type_name());
    const size_t length = value.get_ref<const std::string&>().size();
    if (length != bytes) throw SettingError(where + rule + "; it has " + std::to_string(length));
}

// A number or switch comes back as its JSON text, as in GetString(), and not as the fallback.
std::string Settings::GetStringOr(const std::string& key, const std::string& fallback) {
    return readOr(fallback, [&] { return GetString(key); });
}

double Settings::GetNumberOr(const std::string& key, double fallback) {
    return readOr(fallback, [&] { return GetNumber(key); });
}

} // namespace Framework
