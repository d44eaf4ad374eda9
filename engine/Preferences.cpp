#include "engine/Preferences.h"

#include "engine/AtomicFile.h"
#include "engine/Log.h"

#include "engine/Json.h"

#include <climits>
#include <optional>

namespace Engine {

namespace {
// Range-checks before narrowing, so 3000000000 gives no entry instead of wrapping to a negative
// int. The unsigned test comes first because is_number_integer() also accepts unsigned values. A
// number stored as floating point, such as 2.0, is refused too.
std::optional<int> intEntry(const Json::Value& value) {
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() <= INT_MAX) return int(value.get<std::uint64_t>());
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= INT_MIN && number <= INT_MAX) return int(number);
    }
    return std::nullopt;
}

std::optional<std::string> stringEntry(const Json::Value& value) {
    if (value.is_string()) return value.get<std::string>();
    return std::nullopt;
}

// Takes the usable entries of one section ("ints" or "strings") into `into`; logs the others
// by key and returns their count (a missing or malformed section counts as one).
template <typename T, typename Convert>
int loadSection(const Json::Value& doc, const char* section, std::map<std::string, T>& into, Convert convert,
                const std::string& file) {
    const auto found = doc.find(section);
    if (found == doc.end() || !found->is_object()) {
        Log::error("preference store " + file + ": its \"" + section + "\" entries are " +
                   (found == doc.end() ? "missing" : "not an object") + "; none of them is read");
        return 1;
    }
    int leftOut = 0;
    for (const auto& [key, value] : found->items()) {
        if (auto entry = convert(value)) {
            into[key] = std::move(*entry);
            continue;
        }
        Log::error("preference store " + file + ": entry \"" + Log::excerpt(key) + "\" among the " + section +
                   " is a " + value.type_name() + "; it is left out");
        ++leftOut;
    }
    return leftOut;
}
} // namespace

Preferences& Preferences::instance() {
    static Preferences store;
    return store;
}

void Preferences::open(const std::filesystem::path& file, Access access) {
    _file = file;
    _ints.clear();
    _strings.clear();
    _dirty = false;
    _writable = access == Access::ReadWrite;
    if (!_file.empty()) load();
}

void Preferences::load() {
    const std::string name = _file.string();
    std::optional<std::string> text;
    try {
        text = AtomicFile::read(_file, kMaxFileBytes);
    } catch (const AtomicFile::Unreadable& e) {
        Log::error(std::string("preference store ") + e.what() +
                   "; the game plays on with what is in memory and leaves the file as it is");
        _writable = false;
        return;
    }
    if (!text) return; // a first run has no store yet
    Json::Value doc;
    try {
        doc = Json::Parse(*text);
        if (!doc.is_object()) throw std::runtime_error("not a JSON object");
    } catch (const std::exception& e) {
        const auto aside = _writable ? AtomicFile::keepAside(_file) : AtomicFile::Aside{};
        Log::error("preference store " + name + " is unreadable (" + Log::excerpt(e.what(), 160) + ")" +
                   (aside.copy
                        ? "; kept aside as " + aside.copy->string() + ", the game starts with an empty store"
                        : ""));
        // Without a copy aside the damaged file is the only one: never write over it.
        _writable = aside.kept();
        return;
    }
    const int leftOut = loadSection(doc, "ints", _ints, intEntry, name) +
                        loadSection(doc, "strings", _strings, stringEntry, name);
    // Writing drops what was left out: keep the file as it was first, or never write it. The
    // sound store is written back at once, so the next start finds nothing to keep aside again.
    if (leftOut > 0 && _writable) {
        const auto aside = AtomicFile::copyAside(_file);
        if (aside.copy)
            Log::error("preference store " + name + " as it was is kept as " + aside.copy->string());
        _writable = aside.kept();
        _dirty = true;
        flush();
    }
}

int Preferences::getInt(const std::string& key, int defaultValue) const {
    auto it = _ints.find(key);
    return it == _ints.end() ? defaultValue : it->second;
}

void Preferences::setInt(const std::string& key, int value) {
    // A key lives in one map at a time: after setInt, getString on the same key returns its
    // default, and hasKey still finds it.
    _strings.erase(key);
    _ints[key] = value;
    _dirty = true;
}

std::string Preferences::getString(const std::string& key, const std::string& defaultValue) const {
    auto it = _strings.find(key);
    return it == _strings.end() ? defaultValue : it->second;
}

void Preferences::setString(const std::string& key, const std::string& value) {
    _ints.erase(key);
    _strings[key] = value;
    _dirty = true;
}

bool Preferences::hasKey(const std::string& key) const {
    return _ints.count(key) || _strings.count(key);
}

void Preferences::deleteKey(const std::string& key) {
    // The sum is compared with 0 before the |=, so deleting an unknown key neither marks the store
    // changed nor clears a change still waiting for a flush.
    _dirty |= _ints.erase(key) + _strings.erase(key) > 0;
}

void Preferences::deleteAll() {
    _ints.clear();
    _strings.clear();
    // Set even if the maps were already empty, so the next flush rewrites the file.
    _dirty = true;
}

void Preferences::flush() {
    if (!writable() || !_dirty) return;
    Json::Value doc = {{"ints", _ints}, {"strings", _strings}};
    try {
        // Invalid UTF-8 is replaced, not thrown on: one bad text must not stop every later save.
        AtomicFile::write(_file, Json::Dump(doc, 1));
        // Reached only when the write did not throw; after a failure the store stays dirty and the
        // next flush tries again.
        _dirty = false;
    } catch (const std::exception& e) {
        Log::error(std::string("preference store not saved: ") + e.what());
    }
}

} // namespace Engine
