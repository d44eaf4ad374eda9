#include "ProgramRun.h"

#include "engine/art/PngFile.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

ProgramRun::ProgramRun(const std::string& name)
    : _folder(std::filesystem::temp_directory_path() /
              ("zorvanta-e2e-" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(_folder);
    std::filesystem::create_directories(_folder / "data");
}

ProgramRun::~ProgramRun() {
    std::filesystem::remove_all(_folder);
}

int ProgramRun::run(const std::string& script, const std::string& extraArgs) {
    std::ofstream(_folder / "script.txt") << script;
    const std::string command = "cd '" + _folder.string() + "' && '" + ZORVANTA_BINARY +
                                "' --video dummy --fixed-step --seed 7 --data-dir data --script script.txt " +
                                extraArgs + " > out.txt 2> err.txt";
    const int status = std::system(command.c_str());
    std::ifstream err(_folder / "err.txt");
    std::stringstream text;
    text << err.rdbuf();
    _errors = text.str();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ProgramRun::output(const std::string& command) const {
    const std::string line = "cd '" + _folder.string() + "' && '" + ZORVANTA_BINARY + "' " + command +
                             " --data-dir data > command.txt 2>/dev/null";
    if (std::system(line.c_str()) != 0) return "(" + command + " failed)";
    std::ifstream in(_folder / "command.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Engine::PixelImage ProgramRun::screenshot(const std::string& name) const {
    return Engine::PngFile::read(file(name));
}

Engine::Json::Value ProgramRun::state(const std::string& name) const {
    std::ifstream in(file(name));
    return Engine::Json::Parse(in);
}

std::string ProgramRun::centre(const Engine::Json::Value& rect) {
    return std::to_string(rect[0].get<float>() + rect[2].get<float>() / 2) + " " +
           std::to_string(rect[1].get<float>() + rect[3].get<float>() / 2);
}

std::optional<std::string> ProgramRun::tapOn(const Engine::Json::Value& state, const std::string& button) {
    for (const auto& b : state["buttons"])
        if (b["name"] == button) return "tap " + centre(b["rect"]);
    return std::nullopt;
}
