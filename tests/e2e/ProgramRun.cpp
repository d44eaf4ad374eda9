/*
 * Runs the program under test through /bin/sh inside a temporary folder and hands back its exit
 * code, text, pictures and state reports. A scripted run goes through start(), which writes the
 * script and spawns the shell, then finish(), which waits for that child and loads its output
 * files. Between the two, _pid holds the live child, and waitForFile() and signal() act on it; at
 * other times it is -1. runWith() and output() instead block in std::system and leave _pid alone.
 */
#include "ProgramRun.h"

#include "engine/art/PngFile.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

// POSIX leaves this declaration to the program; start() passes it on so that the shell inherits
// the test's own environment.
extern char** environ;

namespace {

// Long enough for a sanitised build on a busy two-core machine, within CTest's own limit.
constexpr auto kTimeLimit = std::chrono::seconds(240);
constexpr auto kPoll = std::chrono::milliseconds(20);

// A file that is missing or can't be opened reads as empty text, not as an error.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// The process id keeps test processes running side by side apart. Within one process the name
// alone tells folders apart, so two live objects need different names.
ProgramRun::ProgramRun(const std::string& name)
    : _folder(std::filesystem::temp_directory_path() /
              ("zorvanta-e2e-" + name + "-" + std::to_string(::getpid()))) {
    // An earlier process may have had the same id and left its files here.
    std::filesystem::remove_all(_folder);
    std::filesystem::create_directories(_folder / "data");
}

ProgramRun::~ProgramRun() {
    // A child still running would go on writing into the folder while it is being removed.
    if (_pid > 0) finish();
    std::filesystem::remove_all(_folder);
}

int ProgramRun::run(const std::string& script, const std::string& extraArgs) {
    start(script, extraArgs);
    return finish();
}

void ProgramRun::start(const std::string& script, const std::string& extraArgs) {
    // The temporary stream closes at the end of this statement, so the whole script is on disk
    // before the program is spawned.
    std::ofstream(_folder / "script.txt") << script;
    // On a display: a window drawn by SDL's own renderer, the same pixels as off-screen. The
    // window system's libraries, loaded and unloaded by SDL at run time, leave allocations no
    // leak report can name; the off-screen runs check our own for leaks.
    const std::string environment =
        _display.empty()
            ? ""
            : "export DISPLAY=" + _display + " SDL_RENDER_DRIVER=software ASAN_OPTIONS=detect_leaks=0 && ";
    const std::string video = _display.empty() ? "--video dummy " : "";
    // exec: the shell becomes the program, so signals sent to the child reach the program.
    const std::string command = "cd '" + _folder.string() + "' && " + environment + "exec " + program() +
                                " " + video + "--fixed-step --seed 7 --data-dir data --script script.txt " +
                                extraArgs +
                                (_outputTo.empty() ? " > out.txt 2> err.txt" : " > " + _outputTo + " 2>&1");
    // Whatever the test runner ignores, the program starts with the usual signal handling.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    sigaddset(&defaults, SIGHUP);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // Without this flag the set above is disregarded, and ignored signals stay ignored across
    // exec.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
    // The call returns an error number, and _pid can't be relied on after a failure; -1 makes
    // finish() report a failed run.
    if (posix_spawn(&_pid, "/bin/sh", nullptr, &attributes, const_cast<char**>(argv), environ) != 0)
        _pid = -1;
    posix_spawnattr_destroy(&attributes);
}

int ProgramRun::finish() {
    if (_pid <= 0) return -1;
    int status = 0;
    pid_t done = 0;
    // With WNOHANG, waitpid gives 0 while the child runs, its id once it has ended and -1 on
    // error; only 0 keeps the loop going.
    for (auto end = std::chrono::steady_clock::now() + kTimeLimit;
         (done = ::waitpid(_pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < end;)
        std::this_thread::sleep_for(kPoll);
    // The second wait reaps the killed child. Its result is not put in done, which stays 0 and so
    // makes the return value -1.
    if (done == 0) {
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, &status, 0);
    }
    // The id may be reused once the child is reaped, so signal() must no longer send to it.
    _pid = -1;
    _errors = readFile(_folder / "err.txt");
    _printed = readFile(_folder / "out.txt");
    return done > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool ProgramRun::waitForFile(const std::string& name) const {
    for (auto end = std::chrono::steady_clock::now() + kTimeLimit; std::chrono::steady_clock::now() < end;) {
        if (std::filesystem::exists(file(name))) return true;
        // Looked at, not reaped: finish() still gets the exit status.
        siginfo_t ended{};
        // With nothing to report, waitid succeeds and leaves si_pid at 0. Once the child has
        // ended, the file is looked for again, as it may have been written after the check above.
        if (::waitid(P_PID, id_t(_pid), &ended, WEXITED | WNOHANG | WNOWAIT) != 0 || ended.si_pid != 0)
            return std::filesystem::exists(file(name));
        std::this_thread::sleep_for(kPoll);
    }
    return false;
}

void ProgramRun::signal(int number) const {
    if (_pid > 0) ::kill(_pid, number);
}

// env replaces itself with the binary, so after start()'s exec the program still has the spawned
// child's id.
std::string ProgramRun::program() const {
    const std::string binary = std::string("'") + ZORVANTA_BINARY + "'";
    return _envArguments.empty() ? binary : "env " + _envArguments + " " + binary;
}

std::string ProgramRun::commandLine(const std::string& args, const std::string& redirect) const {
    return "cd '" + _folder.string() + "' && " + program() + " " + args + " " + redirect;
}

int ProgramRun::runWith(const std::string& args) {
    const int status = std::system(commandLine(args, "> out.txt 2> err.txt").c_str());
    _printed = readFile(_folder / "out.txt");
    _errors = readFile(_folder / "err.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Writes to a file of its own, so what printed() and errors() hold from the last run stays as it
// was. A failure comes back as text, such as "(state failed)", which shows up in a test's
// comparison.
std::string ProgramRun::output(const std::string& command) const {
    if (std::system(commandLine(command + " --data-dir data", "> command.txt 2>/dev/null").c_str()) != 0)
        return "(" + command + " failed)";
    return readFile(_folder / "command.txt");
}

Engine::PixelImage ProgramRun::screenshot(const std::string& name) const {
    return Engine::PngFile::read(file(name));
}

Engine::Json::Value ProgramRun::state(const std::string& name) const {
    std::ifstream in(file(name));
    return Engine::Json::Parse(in);
}

// For example, [10, 20, 100, 50] gives "60.000000 45.000000".
std::string ProgramRun::centre(const Engine::Json::Value& rect) {
    return std::to_string(rect[0].get<float>() + rect[2].get<float>() / 2) + " " +
           std::to_string(rect[1].get<float>() + rect[3].get<float>() / 2);
}

// Takes the first button of that name, whether or not it is enabled. The command has no line end;
// the caller adds it.
std::optional<std::string> ProgramRun::tapOn(const Engine::Json::Value& state, const std::string& button) {
    for (const auto& b : state["buttons"])
        if (b["name"] == button) return "tap " + centre(b["rect"]);
    return std::nullopt;
}
