#pragma once

#include <stdexcept>
#include <string>

namespace Core {

// A stage file that is missing or cannot be played (not an array of integer rows, no rows, no
// start cell). The message names the resource, so the game screen can log it and go back.
class StageLoadError : public std::runtime_error {
public:
    StageLoadError(const std::string& resource, const std::string& problem)
        : std::runtime_error("stage file " + resource + ": " + problem), _resource(resource) {}

    const std::string& resource() const { return _resource; }

private:
    std::string _resource;
};

} // namespace Core
