#pragma once

#include "engine/art/PixelImage.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

// One run of the real program under a script, in a folder of its own: off-screen, fixed
// steps, a fresh data folder. Files the script names land in that folder.
class ProgramRun {
public:
    explicit ProgramRun(const std::string& name);
    ~ProgramRun();

    // Runs the program with the script text; returns its exit code. Its error output is kept.
    int run(const std::string& script, const std::string& extraArgs = "");
    const std::string& errors() const { return _errors; }

    std::filesystem::path file(const std::string& name) const { return _folder / name; }
    Engine::PixelImage screenshot(const std::string& name) const;
    nlohmann::json state(const std::string& name) const;

private:
    std::filesystem::path _folder;
    std::string _errors;
};
