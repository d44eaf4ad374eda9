#pragma once

#include "ProgramRun.h"

#include "engine/Json.h"

#include <functional>
#include <memory>
#include <sstream>
#include <string>

// A person's session with the real program, grown a step at a time. Every step replays the
// whole script in a fresh run (fixed steps and a fixed seed make it repeat exactly) and reads
// the state written at its end, so the next taps can aim at what the program shows.
class ScriptSession {
public:
    // Runs get extraArgs on their command line, and prepare sees each run before it starts
    // (to lay files in its data folder).
    explicit ScriptSession(std::string name = "flow", std::string extraArgs = "",
                           std::function<void(ProgramRun&)> prepare = {});

    // Appends commands, runs everything so far and returns the state at the end.
    Engine::Json::Value then(const std::string& commands);

    // "tap X Y" on the named button of a state; a failure when it is not shown.
    static std::string tap(const Engine::Json::Value& state, const std::string& button);
    // A finger through every cell in solution order.
    static std::string solve(const Engine::Json::Value& state);

    ProgramRun& last() { return *_run; }

private:
    std::string _name;
    std::string _extraArgs;
    std::function<void(ProgramRun&)> _prepare;
    std::ostringstream _script;
    std::unique_ptr<ProgramRun> _run;
    int _steps = 0;
};
