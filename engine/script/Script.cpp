/*
 * Turns script text into a list of commands and plays that list on a ScriptHost. Script::load
 * reads the file and hands it to parse, which gives lines that are neither blank nor comments to
 * parseLine; the syntax table picks both the command's kind and the way its arguments are checked.
 * A malformed line is thus refused before run touches the host. Named targets are settled later:
 * parsing checks only their form, and their place is looked up in the host's state when the
 * command runs, since what is shown changes as the program runs.
 */
#include "engine/script/Script.h"

#include "engine/script/ScriptError.h"

#include "engine/AtomicFile.h"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace Engine {

namespace {
// The largest script read; a long real session is a few thousand lines.
constexpr std::size_t kMaxScriptBytes = std::size_t{16} << 20;

using Kind = ScriptCommand::Kind;

// The shape of what follows the command word. A new value needs a case in parseLine's switch and
// an entry in the map inside usage, whose at() throws on a value it lacks.
enum class Argument { None, Point, Word, Seconds, Frames, Path };

struct Syntax {
    Kind kind;
    Argument argument;
};

// The one table behind both parsing and the help text, so a command added here is accepted and
// listed together; a new kind still needs its case in perform. As a std::map it gives usage its
// lines in alphabetical order.
const std::map<std::string, Syntax>& syntax() {
    static const std::map<std::string, Syntax> table = {
        {"tap", {Kind::Tap, Argument::Point}},
        {"down", {Kind::Down, Argument::Point}},
        {"move", {Kind::Move, Argument::Point}},
        {"up", {Kind::Up, Argument::Point}},
        {"key", {Kind::Key, Argument::Word}},
        {"wait", {Kind::Wait, Argument::Seconds}},
        {"frames", {Kind::Frames, Argument::Frames}},
        {"screenshot", {Kind::Screenshot, Argument::Path}},
        {"state", {Kind::State, Argument::Path}},
        {"background", {Kind::Background, Argument::None}},
        {"foreground", {Kind::Foreground, Argument::None}},
        {"close", {Kind::Close, Argument::None}},
        {"quit", {Kind::Quit, Argument::None}},
    };
    return table;
}

// A number that uses the whole word.
bool number(const std::string& word, double& value) {
    std::istringstream in(word);
    in >> value;
    // The eof() test is what demands the whole word: "12px" reads as 12 but stops at the p, so it
    // is refused. NaN must not get through, because range tests such as a < 0 are false for it.
    return !in.fail() && in.eof() && std::isfinite(value);
}

std::string trim(const std::string& s) {
    // The carriage return counts as blank, so a script saved with Windows line endings reads the
    // same.
    const auto first = s.find_first_not_of(" \t\r");
    // Without this return, substr would get npos as its start and throw.
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

constexpr const char* CellPrefix = "cell:";

// The N of "cell:N", when N is written in digits and fits an int.
std::optional<int> cellOrder(const std::string& target) {
    // The caller must have checked the prefix: substr throws when the target is shorter than it.
    const std::string_view digits = std::string_view(target).substr(std::string_view(CellPrefix).size());
    int order = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), order);
    // from_chars stops quietly at the first character that is no digit, so the end is compared
    // too: "cell:7b" yields 7 but ends at the b and is refused. A number too large for an int
    // comes back as an error.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return order;
}

// A named target: a button's layout name, or cell:N with N a whole number from 1.
std::string targetOf(const std::string& word, int line, const std::string& text) {
    if (word.rfind(CellPrefix, 0) != 0) return word;
    const auto order = cellOrder(word);
    // from_chars accepts a minus sign, so cell:-3 arrives here as -3 and is refused by the range
    // test, as cell:0 is.
    if (!order || *order < 1)
        throw ScriptError(line, text, "a cell is cell:N with N its number in the solution, from 1");
    return word;
}

ScriptCommand parseLine(const std::string& text, int line) {
    std::istringstream in(text);
    std::string word;
    in >> word;
    const auto found = syntax().find(word);
    if (found == syntax().end()) throw ScriptError(line, text, "unknown command \"" + word + "\"");
    ScriptCommand command{found->second.kind, {}, 0, 0, "", line, text, ""};
    std::vector<std::string> args;
    for (std::string arg; in >> arg;)
        args.push_back(arg);
    // Called inside the cases, not once for all, because a Path argument may hold several words.
    const auto expect = [&](size_t count, const char* what) {
        if (args.size() != count) throw ScriptError(line, text, std::string("expected ") + what);
    };
    double a = 0, b = 0;
    switch (found->second.argument) {
    case Argument::None:
        expect(0, "no arguments");
        break;
    case Argument::Point:
        // A lone number, as in "tap 40", is left to the count check below: it is reported as a
        // missing coordinate and never taken for a button named 40.
        if (args.size() == 1 && !number(args[0], a)) {
            command.target = targetOf(args[0], line, text);
            break;
        }
        expect(2, "two coordinates X Y, a button name or cell:N");
        if (!number(args[0], a) || !number(args[1], b) || a < 0 || b < 0)
            throw ScriptError(line, text, "coordinates must be numbers of pixels from the top-left");
        command.point = {float(a), float(b)};
        break;
    case Argument::Word:
        expect(1, "a key name, such as Left or BackSpace");
        command.path = args[0];
        break;
    case Argument::Seconds:
        expect(1, "a number of seconds");
        if (!number(args[0], a) || a < 0 || a > ScriptCommand::MaxSeconds)
            throw ScriptError(line, text, "seconds must be a number from 0 to 86400 (a day)");
        command.seconds = a;
        break;
    case Argument::Frames:
        expect(1, "a number of frames");
        if (!number(args[0], a) || a < 0 || a != std::floor(a) || a > ScriptCommand::MaxFrames)
            throw ScriptError(line, text, "frames must be a whole number from 0 to 10000000");
        // The range test has to come first: converting a double that does not fit an int is
        // undefined behaviour.
        command.frames = int(a);
        break;
    case Argument::Path:
        // Cut from the line itself, not from args, so that spaces inside a name survive:
        // "screenshot my shot.png" gives "my shot.png". The line comes in trimmed, so the first
        // match of the command word is at its start.
        command.path = trim(text.substr(text.find(word) + word.size()));
        if (command.path.empty()) throw ScriptError(line, text, "expected a file name");
        break;
    }
    return command;
}

// Takes a rectangle as [x, y, width, height]: [10, 20, 100, 40] gives (60, 40).
Vec2 centreOf(const Json::Value& rect) {
    return {rect[0].get<float>() + rect[2].get<float>() / 2, rect[1].get<float>() + rect[3].get<float>() / 2};
}

// Where a named target is shown now. Of buttons sharing a name, the front-most one: the one a
// finger there would reach.
const Json::Value& listOf(const Json::Value& state, const char* key) {
    // Static because a reference to it is returned; a state without the list is then searched as
    // an empty one.
    static const Json::Value none = Json::Value::array();
    return state.contains(key) ? state[key] : none;
}

Vec2 locate(const Json::Value& state, const std::string& target) {
    if (target.rfind(CellPrefix, 0) == 0) {
        const int order = *cellOrder(target); // checked when the line was read
        for (const auto& cell : listOf(state, "cells"))
            if (cell.value("order", 0) == order) return centreOf(cell["rect"]);
        throw std::runtime_error("no cell " + std::to_string(order) + " is shown");
    }
    const Json::Value* found = nullptr;
    // No break at a match: the state lists buttons in drawing order, so the last match is the one
    // in front.
    for (const auto& button : listOf(state, "buttons"))
        if (button.value("name", "") == target) found = &button;
    if (!found) throw std::runtime_error("no button \"" + target + "\" is shown");
    return centreOf((*found)["rect"]);
}

Vec2 pointOf(const ScriptCommand& c, ScriptHost& host) {
    return c.target.empty() ? c.point : locate(host.currentState(), c.target);
}

void perform(const ScriptCommand& c, ScriptHost& host) {
    switch (c.kind) {
    case Kind::Tap: {
        // Looked up once, so the finger lifts where it went down even if the button moves in the
        // frame between.
        const Vec2 at = pointOf(c, host);
        host.touch(at, TouchPhase::Began);
        // A touch is seen by the next frame, so this frame lets the program notice the press
        // before the release arrives.
        host.runFrames(1);
        host.touch(at, TouchPhase::Ended);
        host.runFrames(1);
        break;
    }
    case Kind::Down:
    case Kind::Move:
    case Kind::Up: {
        const TouchPhase phase = c.kind == Kind::Down   ? TouchPhase::Began
                                 : c.kind == Kind::Move ? TouchPhase::Moved
                                                        : TouchPhase::Ended;
        host.touch(pointOf(c, host), phase);
        host.runFrames(1);
        break;
    }
    case Kind::Key:
        host.key(c.path, c);
        host.runFrames(1);
        break;
    case Kind::Wait:
        host.runFor(c.seconds);
        break;
    case Kind::Frames:
        host.runFrames(c.frames);
        break;
    case Kind::Screenshot:
        host.screenshot(c.path);
        break;
    case Kind::State:
        host.writeState(c.path);
        break;
    case Kind::Background:
    case Kind::Foreground:
        host.setBackground(c.kind == Kind::Background);
        break;
    case Kind::Close:
        host.closeWindow();
        break;
    case Kind::Quit:
        host.quit();
        break;
    }
}

} // namespace

std::string Script::usage(size_t indent) {
    std::string text;
    for (const auto& [name, rule] : syntax()) {
        static const std::map<Argument, const char*> takes = {
            {Argument::None, ""},     {Argument::Point, " X Y | NAME | cell:N"},
            {Argument::Word, " KEY"}, {Argument::Seconds, " SECONDS"},
            {Argument::Frames, " N"}, {Argument::Path, " FILE"}};
        text += std::string(indent, ' ') + name + takes.at(rule.argument) + "\n";
    }
    return text;
}

std::vector<ScriptCommand> Script::parse(std::istream& in) {
    std::vector<ScriptCommand> commands;
    int line = 0;
    for (std::string text; std::getline(in, text);) {
        // Counted before the skip below, so errors give the line's number in the file, blank lines
        // and comments included.
        ++line;
        const std::string trimmed = trim(text);
        if (trimmed.empty() || trimmed[0] == '#') continue;
        commands.push_back(parseLine(trimmed, line));
    }
    return commands;
}

std::vector<ScriptCommand> Script::load(const std::filesystem::path& file) {
    // A folder, pipe or device given as the script is an error, never an empty script.
    std::optional<std::string> text;
    try {
        text = AtomicFile::read(file, kMaxScriptBytes);
    } catch (const AtomicFile::Unreadable& e) {
        throw std::runtime_error(std::string("the script file ") + e.what());
    }
    if (!text)
        throw std::runtime_error("cannot open the script file " + file.string() + ": there is no such file");
    std::istringstream in(*text);
    return parse(in);
}

void Script::run(const std::vector<ScriptCommand>& commands, ScriptHost& host) {
    for (const ScriptCommand& command : commands) {
        // Tested before each command, so nothing after a quit is carried out, and a program that
        // closes by itself ends the script without an error.
        if (host.finished()) return;
        try {
            perform(command, host);
        } catch (const ScriptError&) {
            // Already names its line. This handler must stay first: ScriptError is a
            // std::exception too, and the one below would wrap it in a second line prefix.
            throw;
        } catch (const std::exception& e) {
            // Gives errors that know no line, such as locate's "no button" message, the line of
            // their command.
            throw ScriptError(command.line, command.text, e.what());
        }
    }
}

} // namespace Engine
