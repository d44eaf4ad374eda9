#include "engine/Preferences.h"

#include "engine/AtomicFile.h"
#include "engine/Log.h"

#include "engine/Json.h"

namespace Engine {

Preferences& Preferences::instance() {
    static Preferences store;
    return store;
}

void Preferences::open(const std::filesystem::path& file) {
    _file = file;
    _ints.clear();
    _strings.clear();
    _dirty = false;
    load();
}

void Preferences::load() {
    auto text = AtomicFile::read(_file);
    if (!text) return; // a first run has no store yet
    try {
        auto doc = Json::Parse(*text);
        auto ints = Json::To<std::map<std::string, int>>(doc.at("ints"));
        auto strings = Json::To<std::map<std::string, std::string>>(doc.at("strings"));
        _ints = std::move(ints);
        _strings = std::move(strings);
    } catch (const std::exception& e) {
        Log::error("preference store " + _file.string() + " is unreadable (" + e.what() +
                   "); it is kept aside and the game starts with an empty store");
        AtomicFile::keepAside(_file);
    }
}

int Preferences::getInt(const std::string& key, int defaultValue) const {
    auto it = _ints.find(key);
    return it == _ints.end() ? defaultValue : it->second;
}

void Preferences::setInt(const std::string& key, int value) {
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
    _dirty |= _ints.erase(key) + _strings.erase(key) > 0;
}

void Preferences::deleteAll() {
    _ints.clear();
    _strings.clear();
    _dirty = true;
}

void Preferences::flush() {
    if (_file.empty() || !_dirty) return;
    Engine::Json::Value doc = {{"ints", _ints}, {"strings", _strings}};
    try {
        AtomicFile::write(_file, doc.dump(1));
        _dirty = false;
    } catch (const std::exception& e) {
        Log::error(std::string("preference store not saved: ") + e.what());
    }
}

} // namespace Engine
