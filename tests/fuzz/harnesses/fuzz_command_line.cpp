// The program's command line: the input's lines are its arguments.
#include "FuzzSupport.h"

#include "app/CommandLine.h"

#include <sstream>
#include <stdexcept>
#include <vector>

// Only invalid_argument counts as a refusal of the arguments, so another exception escapes and
// ends the run as a finding. When parsing succeeds, neither window dimension may be negative; zero
// passes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args;
    std::istringstream in{std::string(FuzzSupport::Text(data, size))};
    for (std::string line; std::getline(in, line);)
        args.push_back(line);
    try {
        const CommandLine cl = CommandLine::parse(args);
        if (cl.windowWidth < 0 || cl.windowHeight < 0) std::abort();
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
