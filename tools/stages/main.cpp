// zorvanta-stages: makes, checks and describes the game's stage files.
#include "tools/stages/LibraryChecker.h"
#include "tools/stages/StageGenerator.h"
#include "tools/stages/StageLibrary.h"
#include "tools/stages/StageStatistics.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

using namespace Stages;

namespace {

constexpr const char* Usage = "usage: zorvanta-stages generate DIR [--seed N] [--threads N]\n"
                              "       zorvanta-stages validate DIR [--threads N]\n"
                              "       zorvanta-stages stats DIR [--threads N]\n";

// The first two members are filled from the positional arguments; the others keep these defaults
// unless an option replaces them.
struct Command {
    std::string name;
    std::string folder;
    std::uint64_t seed = StageGenerator::DefaultSeed;
    int threads = 0;
};

// Expects a command, a folder and then pairs of option and value. The command's name isn't checked
// here, except that --seed is accepted for generate alone; main turns away unknown names.
std::optional<Command> parse(int argc, char** argv) {
    if (argc < 3) return std::nullopt;
    Command command{argv[1], argv[2]};
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string option = argv[i], value = argv[i + 1];
        // stoull and stoi throw on text that doesn't start with a number and on values out of
        // range; both cases end in the usage text.
        try {
            if (option == "--seed" && command.name == "generate")
                command.seed = std::stoull(value);
            else if (option == "--threads")
                command.threads = std::stoi(value);
            else
                return std::nullopt;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    // Complete pairs after the program, command and folder make argc odd. "generate DIR --seed"
    // gives 4, and the loop above never looks at the lone option.
    if (argc % 2 == 0) return std::nullopt; // an option without its value
    return command;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int generate(const Command& command) {
    const auto start = std::chrono::steady_clock::now();
    // Nothing is written until all stages exist, so a failure while generating leaves the folder
    // as it was.
    const auto stages = StageGenerator(command.seed, command.threads).Generate();
    StageLibrary::Save(command.folder, stages);
    std::printf("%zu stages written to %s in %.1f s\n", stages.size(), command.folder.c_str(),
                secondsSince(start));
    return 0;
}

int validate(const Command& command) {
    const auto start = std::chrono::steady_clock::now();
    const auto files = StageLibrary::Load(command.folder, command.threads);
    const auto faults = LibraryChecker::Check(files);
    for (const auto& fault : faults)
        std::printf("%s\n", fault.c_str());
    if (!faults.empty()) return 1;
    std::printf("%zu stages valid\n", files.size());
    // The timing goes to stderr, so stdout holds only the result and doesn't vary with the speed
    // of the run.
    std::fprintf(stderr, "checked and rated in %.2f s\n", secondsSince(start));
    return 0;
}

// One load serves both tables. Faults aren't reported here and don't change the exit code.
int stats(const Command& command) {
    const auto files = StageLibrary::Load(command.folder, command.threads);
    std::printf("%s\n%s", StageStatistics::Table(files).c_str(), StageStatistics::ClimbTable(files).c_str());
    return 0;
}

} // namespace

// Exit codes: 0 for success, 1 for faults found or an exception, 2 for a wrong command line.
int main(int argc, char** argv) {
    const auto command = parse(argc, argv);
    if (!command) {
        std::cerr << Usage;
        return 2;
    }
    try {
        if (command->name == "generate") return generate(*command);
        if (command->name == "validate") return validate(*command);
        if (command->name == "stats") return stats(*command);
    } catch (const std::exception& error) {
        std::cerr << "zorvanta-stages: " << error.what() << "\n";
        return 1;
    }
    std::cerr << Usage;
    return 2;
}
