/*
 * Keeps event parameters as a list of key and value pairs in insertion order, and turns a typed
 * value into display text. The constructor adds through Set, so either way in holds each key to
 * one entry.
 */
#include "analytics/Parameters.h"

#include "engine/Compat.h"

#include <algorithm>

namespace Analytics {

// Listing a key twice keeps its first place and its last value: A=1, B=2, A=3 becomes A=3, B=2.
Parameters::Parameters(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries)
        Set(key, value);
}

void Parameters::Set(const std::string& key, ParameterValue value) {
    auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
    if (it != _entries.end())
        it->second = std::move(value);
    else
        _entries.emplace_back(key, std::move(value));
}

// Use the pointer before the next Set: adding a key can move the entries it points into.
const ParameterValue* Parameters::Find(const std::string& key) const {
    for (const auto& entry : _entries)
        if (entry.first == key) return &entry.second;
    return nullptr;
}

std::string Parameters::Text(const ParameterValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else if constexpr (std::is_floating_point_v<V>) {
                // Shortest round-trip form: 1.5f is "1.5", 1.0f is "1", not "1.500000".
                return Engine::Compat::ShortestText(v);
            } else {
                return std::to_string(v);
            }
        },
        value);
}

} // namespace Analytics
