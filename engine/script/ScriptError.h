#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// A script line that cannot be read or carried out; the message names the line.
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& text, const std::string& why)
        : std::runtime_error("script line " + std::to_string(line) + " \"" + text + "\": " + why) {}
};

} // namespace Engine
