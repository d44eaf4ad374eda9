// Script files of the script driver.
#include "FuzzSupport.h"

#include "engine/script/Script.h"
#include "engine/script/ScriptError.h"

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in{std::string(FuzzSupport::Text(data, size))};
    try {
        // The text is only parsed, not run; an exception other than ScriptError leaves the harness
        // and counts as a finding.
        Engine::Script::parse(in);
    } catch (const Engine::ScriptError&) {
    }
    return 0;
}
