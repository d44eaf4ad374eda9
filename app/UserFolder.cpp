#include "app/UserFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

std::filesystem::path UserFolder::Find() {
    std::string base;
    if (const char* data = std::getenv("XDG_DATA_HOME"))
        base = data;
    else if (const char* home = std::getenv("HOME"))
        base = std::string(home) + "/.local/share";
    else
        throw std::runtime_error("no per-user data folder: neither XDG_DATA_HOME nor HOME is set");
    // Joined as text, as SDL joins it (an empty XDG_DATA_HOME gives /Zorvanta/Zorvanta/ there too).
    if (base.empty() || base.back() != '/') base += '/';
    return base + "Zorvanta/Zorvanta/";
}
