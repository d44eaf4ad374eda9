#include "framework/Settings.h"

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/Resources.h"

#include <stdexcept>

namespace Framework {

namespace {
bool loaded = false;

void merge(Engine::Json::Value& into, const std::string& text, const std::string& source) {
    try {
        auto doc = Engine::Json::Parse(text);
        if (!doc.is_object()) throw std::runtime_error("not a JSON object");
        into.update(doc);
    } catch (const std::exception& e) {
        Engine::Log::error("settings " + source + " ignored: " + e.what());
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

Engine::Json::Value& store() {
    static Engine::Json::Value settings = Engine::Json::Value::object();
    return settings;
}
} // namespace

Engine::Json::Value& Settings::values() {
    if (!loaded) Load();
    return store();
}

void Settings::Load(const std::filesystem::path& overrideFile) {
    loaded = true;
    auto& settings = store();
    settings = Engine::Json::Value::object();
    if (auto text = Engine::Resources::loadText("Config/Settings"))
        merge(settings, *text, "Config/Settings");
    else
        Engine::Log::error("settings resource Config/Settings is missing");
    if (overrideFile.empty()) return;
    if (auto text = Engine::AtomicFile::read(overrideFile))
        merge(settings, *text, overrideFile.string());
    else
        Engine::Log::error("settings file " + overrideFile.string() + " cannot be read");
}

void Settings::Set(const std::string& key, const Engine::Json::Value& value) {
    values()[key] = value;
}

bool Settings::Has(const std::string& key) {
    return values().contains(key);
}

const Engine::Json::Value& Settings::require(const std::string& key) {
    auto& settings = values();
    auto it = settings.find(key);
    if (it == settings.end()) throw std::invalid_argument("unknown setting: " + key);
    return *it;
}

std::string Settings::GetString(const std::string& key) {
    const auto& value = require(key);
    return value.is_string() ? value.get<std::string>() : value.dump();
}

bool Settings::GetBool(const std::string& key) {
    const auto& value = require(key);
    if (!value.is_boolean()) throw std::invalid_argument("setting " + key + " is not true or false");
    return value.get<bool>();
}

double Settings::GetNumber(const std::string& key) {
    const auto& value = require(key);
    if (!value.is_number()) throw std::invalid_argument("setting " + key + " is not a number");
    return value.get<double>();
}

std::string Settings::GetStringOr(const std::string& key, const std::string& fallback) {
    return readOr(fallback, [&] { return GetString(key); });
}

double Settings::GetNumberOr(const std::string& key, double fallback) {
    return readOr(fallback, [&] { return GetNumber(key); });
}

} // namespace Framework
