#pragma once

#include <optional>
#include <string>
#include <variant>

namespace Sdk {

// One fetched value. The operator writes values as JSON strings, numbers or booleans; each
// getter answers only when the value really is of its type, so a value of the wrong type is
// never read half-way ("12px" is no number, "maybe" no boolean).
class ConfigValue {
public:
    using Raw = std::variant<std::monostate, std::string, bool, double>;

    ConfigValue() = default;
    explicit ConfigValue(Raw raw) : _raw(std::move(raw)) {}

    // A string.
    std::optional<std::string> StringValue() const;
    // A boolean, 0 or 1, or a string such as "true", "false", "yes", "no", "1", "0" (any case).
    std::optional<bool> BooleanValue() const;
    // A finite number, or a string that is one in full ("1.5", "-2e3").
    std::optional<double> DoubleValue() const;

private:
    Raw _raw;
};

} // namespace Sdk
