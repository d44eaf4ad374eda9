#pragma once

#include "engine/art/PixelImage.h"

#include "engine/Json.h"

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

// One run of the real program under a script, in a folder of its own: off-screen (or in a
// window on a given X display), fixed steps, a fresh data folder. Files the script names land
// in that folder.
class ProgramRun {
public:
    explicit ProgramRun(const std::string& name);
    ~ProgramRun();

    // Runs the program with the script text; returns its exit code. Its output is kept.
    int run(const std::string& script, const std::string& extraArgs = "");
    // The same in two steps, for a test that acts on the running program in between: start()
    // returns at once; finish() waits for the end (killing the program after a time limit,
    // which counts as a failed run, -1) and returns the exit code.
    void start(const std::string& script, const std::string& extraArgs = "");
    int finish();
    // Whether the file appeared within the time limit, before the program ended.
    bool waitForFile(const std::string& name) const;
    void signal(int number) const;
    // Runs the program with these arguments alone (no script, nothing added) and returns its
    // exit code; its output is kept.
    int runWith(const std::string& args);
    const std::string& errors() const { return _errors; }
    // What the run printed on its standard output.
    const std::string& printed() const { return _printed; }
    // What `zorvanta COMMAND --data-dir` on this run's data folder prints (state, notifications).
    std::string output(const std::string& command) const;
    // Later runs open a real window on the X display (":N") instead of running off-screen.
    void showOn(const std::string& display) { _display = display; }
    // Later runs get their environment changed by these arguments of env(1) ("-u NAME",
    // "NAME=VALUE").
    void changeEnvironment(const std::string& envArguments) { _envArguments = envArguments; }
    // Later runs write their output and errors together into this file of the run's folder (a
    // FIFO, say) instead of keeping them.
    void outputTo(const std::string& name) { _outputTo = name; }

    std::filesystem::path file(const std::string& name) const { return _folder / name; }
    Engine::PixelImage screenshot(const std::string& name) const;
    Engine::Json::Value state(const std::string& name) const;

    // "tap X Y" at the centre of the named button of a state report, or nothing when no such
    // button is shown.
    static std::optional<std::string> tapOn(const Engine::Json::Value& state, const std::string& button);
    // "X Y", the centre of a [x, y, w, h] rectangle.
    static std::string centre(const Engine::Json::Value& rect);

private:
    // The program as a shell command, with the environment changes.
    std::string program() const;
    std::string commandLine(const std::string& args, const std::string& redirect) const;

    std::filesystem::path _folder;
    std::string _errors;
    std::string _printed;
    std::string _display;
    std::string _envArguments;
    std::string _outputTo;
    pid_t _pid = -1;
};
