#pragma once

#include "engine/script/ScriptCommand.h"
#include "engine/script/ScriptHost.h"

#include <filesystem>
#include <istream>
#include <string>
#include <vector>

namespace Engine {

// Scripts: one command a line (blank lines and lines starting with '#' are skipped):
//   tap X Y | down X Y | move X Y | up X Y     a finger at window pixels from the top-left
//   tap NAME | down cell:N | ...               or at a shown button, or a cell by its number
//   wait SECONDS | frames N                    let the game run
//   screenshot FILE.png | state FILE.json      record what is shown
//   background | foreground | quit
class Script {
public:
    // Throws ScriptError naming the first bad line.
    static std::vector<ScriptCommand> parse(std::istream& in);
    // Also throws std::runtime_error when the file cannot be opened.
    static std::vector<ScriptCommand> load(const std::filesystem::path& file);
    // Carries the commands out until a quit or the program closing; a command that fails
    // throws ScriptError naming its line.
    static void run(const std::vector<ScriptCommand>& commands, ScriptHost& host);
    // Every command with what it takes, one a line after `indent` spaces, for a help text.
    static std::string usage(size_t indent);
};

} // namespace Engine
