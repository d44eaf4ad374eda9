/*
 * Reads the program's arguments into a CommandLine and writes the usage and help texts. Two tables
 * drive both jobs: the subcommands, and the options with their value name, help text and the
 * function that stores the value. parse takes a subcommand from the first argument only, then
 * looks up each option and runs its function; bad input ends in std::invalid_argument. The text
 * functions walk the same tables and lay out their words with wrapped, so a new table row is
 * parsed and listed without further changes.
 */
#include "app/CommandLine.h"

#include "engine/script/Script.h"

#include <functional>
#include <sstream>
#include <stdexcept>

namespace {

using Command = CommandLine::Command;

// Accepts 0 to 4294967295 and nothing after the digits. std::stoul alone would read "12x" as 12
// and wrap "-1" round to a huge number, hence the checks on used and on the sign.
unsigned parseNumber(const std::string& option, const std::string& text) {
    size_t used = 0;
    unsigned long value = 0;
    try {
        value = std::stoul(text, &used);
    } catch (const std::exception&) {
        // Makes the test below fail, so text without a number and numbers too large for unsigned
        // long get the same message as other bad input. Empty text needs its own test there,
        // because its size is 0 too.
        used = 0;
    }
    if (used != text.size() || text.empty() || text[0] == '-' || value > 0xffffffffUL)
        throw std::invalid_argument(option + " needs a whole number, not \"" + text + "\"");
    return unsigned(value);
}

void parseWindow(const std::string& text, CommandLine& cl) {
    // Splits at the first x: "800x600" gives 800 and 600, while in "800x600x2" the height is
    // "600x2", which parseNumber refuses.
    const auto x = text.find('x');
    if (x == std::string::npos)
        throw std::invalid_argument("--window needs WIDTHxHEIGHT, not \"" + text + "\"");
    cl.windowWidth = int(parseNumber("--window", text.substr(0, x)));
    cl.windowHeight = int(parseNumber("--window", text.substr(x + 1)));
    // Also catches numbers too large for int: 4294967295 turns into -1 on the usual platforms and
    // falls below 64.
    if (cl.windowWidth < 64 || cl.windowHeight < 64 || cl.windowWidth > 8192 || cl.windowHeight > 8192)
        throw std::invalid_argument("--window sizes must be between 64 and 8192 pixels");
}

struct Option {
    const char* name;
    const char* value; // what its value is called; null for a switch
    const char* help;
    bool everyCommand; // else only for playing (opening the window)
    std::function<void(CommandLine&, const std::string&)> apply;
};

// Built on the first call and not changed afterwards, so the references that optionNamed returns
// stay valid. The order of the rows is the order in the help.
const std::vector<Option>& options() {
    static const std::vector<Option> all = {
        {"--data-dir", "DIR", "where progress is kept (default: the per-user data folder)", true,
         [](CommandLine& cl, const std::string& v) { cl.dataDir = v; }},
        {"--settings", "FILE", "a JSON file overriding build settings key by key", true,
         [](CommandLine& cl, const std::string& v) { cl.settings = v; }},
        {"--resources", "DIR", "the game's read-only content (default: found beside the program)", true,
         [](CommandLine& cl, const std::string& v) { cl.resources = v; }},
        {"--video", "dummy", "no display: draw into an off-screen window", false,
         [](CommandLine& cl, const std::string& v) {
             if (v != "dummy") throw std::invalid_argument("--video only knows \"dummy\"");
             cl.dummyVideo = true;
         }},
        {"--fixed-step", nullptr, "every frame advances game time by 1/30 s, without waiting", false,
         [](CommandLine& cl, const std::string&) { cl.fixedStep = true; }},
        {"--seed", "N", "seed every random source, for repeatable runs", false,
         [](CommandLine& cl, const std::string& v) { cl.seed = parseNumber("--seed", v); }},
        {"--window", "WxH", "window size in screen points, 64 to 8192 each", false,
         [](CommandLine& cl, const std::string& v) { parseWindow(v, cl); }},
        {"--renderer", "NAME",
         "auto (the default: software without a GPU), software, accelerated, or an SDL render driver "
         "such as opengl; overrides the \"Renderer\" setting",
         false,
         [](CommandLine& cl, const std::string& v) {
             if (v.empty()) throw std::invalid_argument("--renderer needs a name");
             cl.renderer = v;
         }},
        {"--today", "YYYY-MM-DD", "the day of the daily stage, instead of the device's local date", false,
         [](CommandLine& cl, const std::string& v) {
             // Parse gives no value for text it cannot read; without the check below, that would
             // pass for an option not given and the device's date would be used.
             cl.today = Stages::CalendarDay::Parse(v);
             if (!cl.today) throw std::invalid_argument("--today needs a date YYYY-MM-DD, not \"" + v + "\"");
         }},
        {"--script", "FILE",
         "drive the program as a person would, one command a line (window pixels from the top-left):", false,
         [](CommandLine& cl, const std::string& v) { cl.script = v; }},
    };
    return all;
}

struct Subcommand {
    const char* name;
    Command command;
    const char* help;
};

const Subcommand subcommands[] = {
    {"state", Command::State, "print the stored progress as JSON"},
    {"notifications", Command::Notifications, "list the reminders scheduled while in the background"},
};

// Names must match in full: "--seed=5" is unknown, because a value has to be an argument of its
// own.
const Option& optionNamed(const std::string& name) {
    for (const Option& o : options())
        if (name == o.name) return o;
    throw std::invalid_argument("unknown option \"" + name + "\"");
}

// The result has a space inside, as in "[--seed N]", but wrapped treats it as one word and does
// not break it.
std::string synopsis(const Option& o) {
    return std::string("[") + o.name + (o.value ? std::string(" ") + o.value : "") + "]";
}

constexpr size_t kWidth = 80;

// Words after `start`, wrapped at the width under the column `indent`.
std::string wrapped(const std::string& start, const std::vector<std::string>& words, size_t indent) {
    std::string text = start;
    size_t column = start.size();
    for (size_t i = 0; i < words.size(); ++i) {
        // The extra 1 is the space before the word. At column 75 a word of 4 ends exactly at 80
        // and stays; one of 5 moves to the next line. The first word always stays beside start,
        // and a word wider than the line is not split.
        if (i > 0 && column + 1 + words[i].size() > kWidth) {
            text += '\n';
            text.append(indent, ' ');
            column = indent;
        } else if (i > 0) {
            text += ' ';
            ++column;
        }
        text += words[i];
        column += words[i].size();
    }
    return text + "\n";
}

std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// A name in the first column of a list, padded to the text beside it.
std::string entry(const std::string& name, size_t column) {
    return name + std::string(name.size() < column ? column - name.size() : 1, ' ');
}

// The longest entry, "  --today YYYY-MM-DD", takes 20 characters, which leaves one space before
// its help text. A longer one would push its first line out of step with the rest.
constexpr size_t kHelpColumn = 21;

} // namespace

CommandLine CommandLine::parse(const std::vector<std::string>& args) {
    CommandLine cl;
    size_t i = 0;
    if (!args.empty())
        for (const Subcommand& s : subcommands)
            if (args[0] == s.name) {
                cl.command = s.command;
                ++i;
            }
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Help or the version is all that is done, whatever else the line asks for.
        if (a == "--help" || a == "-h" || a == "--version") {
            // Returns at once, so later arguments are not even checked. Earlier ones are: an
            // unknown option before --help still throws.
            cl.command = a == "--version" ? Command::Version : Command::Help;
            return cl;
        }
        const Option& option = optionNamed(a);
        // Only a subcommand can have changed the command by now, so args[0] is its name.
        if (!option.everyCommand && cl.command != Command::Play)
            throw std::invalid_argument(args[0] + " takes only --data-dir, --settings and --resources");
        if (option.value && i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
        // Takes the next argument whatever it looks like, so in "--script --help" the file is
        // called "--help". The test above guarantees that it exists.
        option.apply(cl, option.value ? args[++i] : "");
    }
    return cl;
}

std::string CommandLine::usage() {
    std::vector<std::string> every, all;
    for (const Option& o : options())
        (o.everyCommand ? every : all).push_back(synopsis(o));
    // The options valid everywhere come first in the playing line; the list every stays intact for
    // the subcommand lines below. The 16 is the width of "usage: zorvanta ", so wrapped lines
    // align under the first option.
    all.insert(all.begin(), every.begin(), every.end());
    std::string text = wrapped("usage: zorvanta ", all, 16);
    for (const Subcommand& s : subcommands)
        text += wrapped(std::string("       zorvanta ") + s.name + " ", every, 16);
    return text + "       zorvanta --help | --version\n";
}

std::string CommandLine::help() {
    std::string text = "Zorvanta: draw one line through every cell of the grid.\n\n" + usage() + "\n" +
                       wrapped("",
                               wordsOf("Without a command it opens the game window: the mouse is the "
                                       "finger and Escape is the back button."),
                               0) +
                       "\ncommands:\n";
    for (const Subcommand& s : subcommands)
        text += wrapped(entry(std::string("  ") + s.name, kHelpColumn), wordsOf(s.help), kHelpColumn);
    text += "\noptions:\n";
    for (const Option& o : options()) {
        const std::string name = std::string("  ") + o.name + (o.value ? std::string(" ") + o.value : "");
        text += wrapped(entry(name, kHelpColumn), wordsOf(o.help), kHelpColumn);
        // The help text of --script ends in a colon, and the list of script commands continues it,
        // indented two columns further.
        if (std::string(o.name) == "--script") text += Engine::Script::usage(kHelpColumn + 2);
    }
    text += wrapped(entry("  -h, --help", kHelpColumn), {"show", "this", "help"}, kHelpColumn);
    return text + wrapped(entry("  --version", kHelpColumn), {"print", "the", "version"}, kHelpColumn);
}
