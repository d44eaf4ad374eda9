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
    const auto read = [&](const char* name) {
        std::ifstream in(_folder / name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    _errors = read("err.txt");
    _output = read("out.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
