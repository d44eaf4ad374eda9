#pragma once

#include <filesystem>

// The per-user data folder the game keeps its progress in when no --data-dir is given, found
// without creating it: the reports (state, notifications) write nothing, not even that folder.
// It is the folder SDL_GetPrefPath("Zorvanta", "Zorvanta") makes for the game on this platform,
// by SDL's rule: $XDG_DATA_HOME/Zorvanta/Zorvanta/ when that variable is set, otherwise
// $HOME/.local/share/Zorvanta/Zorvanta/.
class UserFolder {
public:
    // Throws std::runtime_error when neither variable is set.
    static std::filesystem::path Find();
};
