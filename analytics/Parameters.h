#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Analytics {

// A parameter value keeps its type so back-ends can tell whole numbers from fractions from text.
using ParameterValue =
    std::variant<std::int32_t, std::int64_t, std::uint32_t, std::uint64_t, float, double, std::string>;

// Event parameters in the order they were set; setting a key again replaces its value in place.
class Parameters {
public:
    using Entry = std::pair<std::string, ParameterValue>;

    Parameters() = default;
    Parameters(std::initializer_list<Entry> entries);

    void Set(const std::string& key, ParameterValue value);
    const ParameterValue* Find(const std::string& key) const;

    bool empty() const { return _entries.empty(); }
    size_t size() const { return _entries.size(); }
    std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return _entries.end(); }

    // The value as a person reads it: decimal numbers, fractions in their shortest form, text as is.
    static std::string Text(const ParameterValue& value);

private:
    std::vector<Entry> _entries;
};

} // namespace Analytics
