/*
 * Builds up a script and replays it from the start: each step appends to the shared stream, runs
 * all of it in a new ProgramRun and returns the state, from which tap and solve work out the next
 * commands as text.
 */
#include "ScriptSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using json = Engine::Json::Value;

ScriptSession::ScriptSession(std::string name, std::string extraArgs,
                             std::function<void(ProgramRun&)> prepare)
    : _name(std::move(name)), _extraArgs(std::move(extraArgs)), _prepare(std::move(prepare)) {}

json ScriptSession::then(const std::string& commands) {
    _script << commands << "\n";
    const std::string name = "s" + std::to_string(++_steps) + ".json";
    // Replacing _run destroys the run before it, so a reference from last() is good only until the
    // next step.
    _run = std::make_unique<ProgramRun>(_name + "-" + std::to_string(_steps));
    if (_prepare) _prepare(*_run);
    // The state and quit lines go to this run alone, not into _script, so a later step can play on
    // past this point.
    const int code = _run->run(_script.str() + "state " + name + "\nquit\n", _extraArgs);
    EXPECT_EQ(code, 0) << _run->errors();
    return _run->state(name);
}

std::string ScriptSession::tap(const json& state, const std::string& button) {
    auto command = ProgramRun::tapOn(state, button);
    if (!command) ADD_FAILURE() << "no button " << button << " in " << state["buttons"].dump();
    return command.value_or("");
}

std::string ScriptSession::solve(const json& state) {
    std::vector<json> cells(state["cells"].begin(), state["cells"].end());
    std::sort(cells.begin(), cells.end(),
              [](const json& a, const json& b) { return a["order"] < b["order"]; });
    std::string out;
    for (size_t i = 0; i < cells.size(); ++i) {
        const json& r = cells[i]["rect"];
        // The centre of the cell: a rect of [100, 200, 50, 50] gives "125.000000 225.000000".
        const std::string at = std::to_string(r[0].get<float>() + r[2].get<float>() / 2) + " " +
                               std::to_string(r[1].get<float>() + r[3].get<float>() / 2);
        out += (i == 0 ? "down " : "move ") + at + "\n";
        if (i + 1 == cells.size()) out += "up " + at + "\n";
    }
    return out;
}
