/*
 * Runs the program once as a child process and ends it with SIGKILL when the plan's moment or the
 * time limit comes. A single loop checks by turns whether the child has ended, how long it has run
 * and what inotify reports of the run folder and the data folder. Those events go to the trigger,
 * which decides on kills tied to a completion or a store write, and they also start the second
 * game. What happened is gathered in one outcome, filled in as the loop goes and finished after
 * it.
 */
#include "tests/soak/WatchedRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <stdexcept>

extern char** environ;

namespace Soak {

namespace {
using Clock = std::chrono::steady_clock;

// A store write's temporary: the target's name, ".tmp." and a fresh suffix.
bool isTemporary(const std::string& name) {
    return name.find(".tmp.") != std::string::npos;
}

// Output in runFolder/PREFIXout.txt and PREFIXerr.txt.
pid_t spawn(const std::filesystem::path& program, const std::vector<std::string>& args,
            const std::filesystem::path& runFolder, const std::string& prefix = "") {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, (runFolder / (prefix + "out.txt")).c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, (runFolder / (prefix + "err.txt")).c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The pointers lead into program and args, so both must stay unchanged until the spawn call
    // returns.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawn returns the error number itself, so any value but 0 means no child was started.
    const int failed = posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failed) throw std::runtime_error("cannot start " + program.string());
    return pid;
}

// Follows the inotify events of the two folders and says when the plan's moment has come.
class Trigger {
public:
    // The plan is held by reference and must outlive the trigger.
    Trigger(const WatchedRun::KillPlan& plan, const std::filesystem::path& runFolder, int runWatch,
            int dataWatch)
        : _plan(plan), _runFolder(runFolder), _runWatch(runWatch), _dataWatch(dataWatch) {}

    bool Fires(const inotify_event& event, std::string& marker) {
        // An event about the watched folder itself carries no name and has a len of 0.
        const std::string name = event.len ? event.name : "";
        if (_plan.kind == WatchedRun::KillPlan::Kind::AfterCompletion) {
            // "solved1.json" also begins with "solve", hence the second test. Each new solve
            // report arms afresh or disarms: after "solve1.json" is accepted by armsOn, the next
            // "preferences.json" moved into place fires with that name as marker. Without an
            // armsOn function this kind never fires.
            if (event.wd == _runWatch && (event.mask & IN_CLOSE_WRITE) && name.rfind("solve", 0) == 0 &&
                name.rfind("solved", 0) != 0)
                _armedBy = _plan.armsOn && _plan.armsOn(_runFolder / name) ? name : "";
            if (event.wd == _dataWatch && (event.mask & IN_MOVED_TO) && name == "preferences.json" &&
                !_armedBy.empty()) {
                marker = _armedBy;
                return true;
            }
        }
        // Counts opens of temporaries: with write at 3, the first two return false and the third
        // fires.
        if (_plan.kind == WatchedRun::KillPlan::Kind::DuringWrite && event.wd == _dataWatch &&
            (event.mask & IN_OPEN) && isTemporary(name))
            return ++_writes >= _plan.write;
        return false;
    }

private:
    const WatchedRun::KillPlan& _plan;
    std::filesystem::path _runFolder;
    int _runWatch, _dataWatch;
    std::string _armedBy;
    int _writes = 0;
};

bool running(pid_t pid) {
    // Must start zeroed: with WNOHANG, waitid also returns 0 when the child has not ended, and
    // only si_pid staying 0 tells the two apart.
    siginfo_t ended{};
    // Looked at, not reaped: the caller still waits for it.
    return ::waitid(P_PID, id_t(pid), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == 0;
}

// A second game on the data folder of the first, run to its end while the first plays.
void runSecondGame(const std::filesystem::path& program, const std::vector<std::string>& args,
                   const std::filesystem::path& runFolder, pid_t first, WatchedRun::Outcome& outcome) {
    int status = 0;
    ::waitpid(spawn(program, args, runFolder, "second-"), &status, 0);
    outcome.secondGameStarted = true;
    // Asked once the second game has ended, so true means the first was still there for the whole
    // of that run.
    outcome.secondGameMetTheFirst = running(first);
    // A death by signal is reported as the shell does: SIGKILL, number 9, gives 137.
    outcome.secondGameExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream in(runFolder / "second-err.txt");
    outcome.secondGameErrors.assign(std::istreambuf_iterator<char>(in), {});
}

// A temporary file written since `since`: one left by an earlier kill does not count again.
bool temporarySince(const std::filesystem::path& folder, std::filesystem::file_time_type since) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (isTemporary(entry.path().filename().string()) && entry.last_write_time(ec) >= since) return true;
    return false;
}
} // namespace

WatchedRun::Outcome WatchedRun::Run(const std::filesystem::path& program,
                                    const std::vector<std::string>& args,
                                    const std::filesystem::path& runFolder,
                                    const std::filesystem::path& dataFolder, const KillPlan& plan,
                                    double timeLimit, const std::vector<std::string>& secondGameArgs) {
    std::filesystem::create_directories(dataFolder);
    const int watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watcher < 0) throw std::runtime_error("inotify is not available");
    // Both watches are set before the child is spawned, so its earliest writes are seen too.
    const int runWatch = inotify_add_watch(watcher, runFolder.c_str(), IN_CLOSE_WRITE);
    const int dataWatch = inotify_add_watch(watcher, dataFolder.c_str(), IN_OPEN | IN_MOVED_TO);
    Trigger trigger(plan, runFolder, runWatch, dataWatch);

    Outcome outcome;
    // File times can only be compared with the file clock; the steady clock measures the run,
    // unmoved by changes of the system time.
    const auto fileStart = std::filesystem::file_time_type::clock::now();
    const auto start = Clock::now();
    const pid_t pid = spawn(program, args, runFolder);
    const auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    int status = 0;
    alignas(inotify_event) char buffer[16 * 1024];
    for (;;) {
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        bool kill = plan.kind == KillPlan::Kind::AtTime && elapsed() >= plan.seconds;
        outcome.hung = elapsed() >= timeLimit;
        pollfd ready{watcher, POLLIN, 0};
        // Waits at most 2 ms, so the child's end and the time limits are looked at again even when
        // no file changes.
        if (!kill && !outcome.hung && ::poll(&ready, 1, 2) > 0) {
            const ssize_t n = ::read(watcher, buffer, sizeof buffer);
            for (ssize_t at = 0; at < n && !kill;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                kill = trigger.Fires(*event, outcome.completionMarker);
                if (!secondGameArgs.empty() && !outcome.secondGameStarted && event->wd == runWatch &&
                    event->len && std::string(event->name) == "home.json")
                    runSecondGame(program, secondGameArgs, runFolder, pid, outcome);
                // Events vary in length: a 16-byte header with a len of 16 puts the next one 32
                // bytes on.
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        // A hung run is killed the same way, so it counts as killed too. The wait reaps the child,
        // and exitCode is left as it was.
        if (kill || outcome.hung) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            outcome.killed = true;
            break;
        }
    }
    outcome.seconds = elapsed();
    ::close(watcher);
    outcome.leftTemporary = outcome.killed && temporarySince(dataFolder, fileStart);
    return outcome;
}

} // namespace Soak
