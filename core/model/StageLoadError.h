#pragma once

#include <stdexcept>
#include <string>

namespace Core {

// A stage file that is missing or cannot be played (not an array of integer rows, no rows, no
// start cell). The message names the resource, so the game screen can log it and go back.
class StageLoadError : public std::runtime_error {
public:
    // detail: what the JSON reader said, if it was the one that refused.
    StageLoadError(const std::string& resource, const std::string& problem, const std::string& detail = "")
        : std::runtime_error("stage file " + resource + ": " + problem +
                             (detail.empty() ? "" : " (" + detail + ")")),
          _resource(resource), _problem(problem) {}

    const std::string& resource() const { return _resource; }
    // What is wrong, without the resource's name or the reader's detail.
    const std::string& problem() const { return _problem; }

private:
    std::string _resource;
    std::string _problem;
};

} // namespace Core
