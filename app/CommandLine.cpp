#include "app/CommandLine.h"

#include <stdexcept>

namespace {

unsigned parseNumber(const std::string& option, const std::string& text) {
    size_t used = 0;
    unsigned long value = 0;
    try {
        value = std::stoul(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || text.empty() || text[0] == '-' || value > 0xffffffffUL)
        throw std::invalid_argument(option + " needs a whole number, not \"" + text + "\"");
    return unsigned(value);
}

void parseWindow(const std::string& text, CommandLine& cl) {
    const auto x = text.find('x');
    if (x == std::string::npos)
        throw std::invalid_argument("--window needs WIDTHxHEIGHT, not \"" + text + "\"");
    cl.windowWidth = int(parseNumber("--window", text.substr(0, x)));
    cl.windowHeight = int(parseNumber("--window", text.substr(x + 1)));
    if (cl.windowWidth < 64 || cl.windowHeight < 64 || cl.windowWidth > 8192 || cl.windowHeight > 8192)
        throw std::invalid_argument("--window sizes must be between 64 and 8192 pixels");
}

} // namespace

CommandLine CommandLine::parse(const std::vector<std::string>& args) {
    CommandLine cl;
    size_t i = 0;
    if (!args.empty() && args[0] == "state") {
        cl.command = Command::State;
        ++i;
    }
    const auto value = [&](const std::string& option) -> const std::string& {
        if (i + 1 >= args.size()) throw std::invalid_argument(option + " needs a value");
        return args[++i];
    };
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Help or the version is all that is done, whatever else the line asks for.
        if (a == "--help" || a == "-h" || a == "--version") {
            cl.command = a == "--version" ? Command::Version : Command::Help;
            return cl;
        }
        if (a == "--data-dir")
            cl.dataDir = value(a);
        else if (a == "--settings")
            cl.settings = value(a);
        else if (a == "--video") {
            if (value(a) != "dummy") throw std::invalid_argument("--video only knows \"dummy\"");
            cl.dummyVideo = true;
        } else if (a == "--fixed-step")
            cl.fixedStep = true;
        else if (a == "--seed")
            cl.seed = parseNumber(a, value(a));
        else if (a == "--window")
            parseWindow(value(a), cl);
        else if (a == "--script")
            cl.script = value(a);
        else if (a == "--renderer") {
            cl.renderer = value(a);
            if (cl.renderer.empty()) throw std::invalid_argument("--renderer needs a name");
        } else
            throw std::invalid_argument("unknown option \"" + a + "\"");
    }
    if (cl.command == Command::State && (cl.dummyVideo || cl.fixedStep || cl.seed || cl.windowWidth ||
                                         !cl.script.empty() || !cl.renderer.empty()))
        throw std::invalid_argument("state takes only --data-dir and --settings");
    return cl;
}

const char* CommandLine::usage() {
    return "usage: zorvanta [--data-dir DIR] [--settings FILE] [--video dummy] [--fixed-step] [--seed N]\n"
           "                [--window WxH] [--renderer NAME] [--script FILE]\n"
           "       zorvanta state [--data-dir DIR] [--settings FILE]\n"
           "       zorvanta --help | --version\n";
}

const char* CommandLine::help() {
    return "Zorvanta: draw one line through every cell of the grid.\n"
           "\n"
           "usage: zorvanta [OPTIONS]                   open the game window\n"
           "       zorvanta state [--data-dir DIR] [--settings FILE]\n"
           "                                           print the stored progress as JSON\n"
           "\n"
           "options:\n"
           "  --data-dir DIR     where progress is kept (default: the per-user data folder)\n"
           "  --settings FILE    JSON file overriding build settings key by key\n"
           "  --video dummy      no display: draw into an off-screen window\n"
           "  --fixed-step       every frame advances game time by 1/30 s, without waiting\n"
           "  --seed N           seed every random source, for repeatable runs\n"
           "  --window WxH       window size in screen points (64 to 8192 each)\n"
           "  --renderer NAME    auto (default), software, accelerated, or an SDL render\n"
           "                     driver such as opengl; overrides the \"Renderer\" setting\n"
           "  --script FILE      drive the program from a script, one command a line:\n"
           "                     tap X Y, down X Y, move X Y, up X Y, wait SECONDS, frames N,\n"
           "                     screenshot FILE.png, state FILE.json, background, foreground,\n"
           "                     quit (X Y in window pixels from the top-left corner)\n"
           "  -h, --help         show this help and exit\n"
           "  --version          print the version and exit\n"
           "\n"
           "In the window the mouse is the finger and Escape is the back button.\n";
}
