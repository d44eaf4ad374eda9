// zorvanta-soak: plays real sessions of the real program and kills it with SIGKILL at random
// moments, right after a completion and during a store write, checking after every session
// that the stores read cleanly, no recorded completion is lost, and the next start reaches the
// home screen. Prints the figures; exits 1 when anything was found.
//
//   zorvanta-soak --program BIN --resources DIR --work DIR [--sessions N] [--lanes L] [--seed S] [--keep]

#include "tests/soak/Lane.h"

#include <iostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Options {
    std::filesystem::path program, resources, work;
    int sessions = 300;
    int lanes = 4;
    unsigned seed = 1;
    bool keep = false;
};

int number(const std::string& option, const std::string& text) {
    size_t used = 0;
    const int value = std::stoi(text, &used);
    if (used != text.size() || value < 1)
        throw std::invalid_argument(option + " needs a number of 1 or more");
    return value;
}

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--keep") {
            options.keep = true;
            continue;
        }
        if (i + 1 >= argc) throw std::invalid_argument(option + " needs a value");
        const std::string value = argv[++i];
        if (option == "--program")
            options.program = std::filesystem::absolute(value);
        else if (option == "--resources")
            options.resources = std::filesystem::absolute(value);
        else if (option == "--work")
            options.work = std::filesystem::absolute(value);
        else if (option == "--sessions")
            options.sessions = number(option, value);
        else if (option == "--lanes")
            options.lanes = number(option, value);
        else if (option == "--seed")
            options.seed = unsigned(number(option, value));
        else
            throw std::invalid_argument("unknown option " + option);
    }
    if (options.program.empty() || options.resources.empty() || options.work.empty())
        throw std::invalid_argument("--program, --resources and --work are needed");
    options.lanes = std::min(options.lanes, options.sessions);
    return options;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        options = parse(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "zorvanta-soak: " << e.what() << "\n";
        return 2;
    }
    std::filesystem::remove_all(options.work);
    std::vector<Soak::Figures> figures(size_t(options.lanes));
    std::vector<std::thread> lanes;
    for (int lane = 0; lane < options.lanes; ++lane) {
        // The sessions shared out, the first lanes taking one more.
        const int sessions = options.sessions / options.lanes + (lane < options.sessions % options.lanes);
        Soak::Lane::Options laneOptions{options.program,
                                        options.resources,
                                        options.work / ("lane-" + std::to_string(lane + 1)),
                                        options.seed * 1000 + unsigned(lane),
                                        sessions,
                                        options.keep};
        lanes.emplace_back(
            [&figures, lane, laneOptions] { figures[size_t(lane)] = Soak::Lane(laneOptions).Run(); });
    }
    Soak::Figures total;
    for (int lane = 0; lane < options.lanes; ++lane) {
        lanes[size_t(lane)].join();
        total += figures[size_t(lane)];
    }
    total.Print(std::cout);
    if (total.Clean() && !options.keep) std::filesystem::remove_all(options.work);
    return total.Clean() ? 0 : 1;
}
