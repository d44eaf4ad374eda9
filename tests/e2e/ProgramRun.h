#pragma once

#include "engine/art/PixelImage.h"

#include "engine/Json.h"

#include <filesystem>
#include <optional>
#include <string>

// One run of the real program under a script, in a folder of its own: off-screen, fixed
// steps, a fresh data folder. Files the script names land in that folder.
class ProgramRun {
public:
    explicit ProgramRun(const std::string& name);
    ~ProgramRun();

    // Runs the program with the script text; returns its exit code. Its output is kept.
    int run(const std::string& script, const std::string& extraArgs = "");
    const std::string& errors() const { return _errors; }
    const std::string& output() const { return _output; }

    std::filesystem::path file(const std::string& name) const { return _folder / name; }
    Engine::PixelImage screenshot(const std::string& name) const;
    Engine::Json::Value state(const std::string& name) const;

    // "tap X Y" at the centre of the named button of a state report, or nothing when no such
    // button is shown.
    static std::optional<std::string> tapOn(const Engine::Json::Value& state, const std::string& button);
    // "X Y", the centre of a [x, y, w, h] rectangle.
    static std::string centre(const Engine::Json::Value& rect);

private:
    std::filesystem::path _folder;
    std::string _errors;
    std::string _output;
};
