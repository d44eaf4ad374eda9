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
    if (!args.empty() && (args[0] == "state" || args[0] == "notifications")) {
        cl.command = args[0] == "state" ? Command::State : Command::Notifications;
        ++i;
    }
    const auto value = [&](const std::string& option) -> const std::string& {
        if (i + 1 >= args.size()) throw std::invalid_argument(option + " needs a value");
        return args[++i];
    };
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--data-dir")
            cl.dataDir = value(a);
        else if (a == "--settings")
            cl.settings = value(a);
        else if (a == "--resources")
            cl.resources = value(a);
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
        else
            throw std::invalid_argument("unknown option \"" + a + "\"");
    }
    if (cl.command != Command::Play &&
        (cl.dummyVideo || cl.fixedStep || cl.seed || cl.windowWidth || !cl.script.empty()))
        throw std::invalid_argument(args[0] + " takes only --data-dir, --settings and --resources");
    return cl;
}

const char* CommandLine::usage() {
    return "usage: zorvanta [--data-dir DIR] [--settings FILE] [--resources DIR] [--video dummy] "
           "[--fixed-step]\n"
           "                [--seed N] [--window WxH] [--script FILE]\n"
           "       zorvanta state [--data-dir DIR] [--settings FILE] [--resources DIR]\n"
           "                                           print the stored progress as JSON\n"
           "       zorvanta notifications [--data-dir DIR]   list the reminders scheduled in the "
           "background\n";
}
