#pragma once

#include <string>
#include <vector>

namespace Progress {

// Reads of the encrypted store for the game's settings and progress: an entry that cannot be
// decoded is logged (by name, never by value) and read as absent, so damage never stops the game.
class GuardedPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue);
    static bool GetBool(const std::string& key, bool defaultValue);
    static std::vector<bool> GetBoolArray(const std::string& key, int defaultSize, bool defaultValue);
};

} // namespace Progress
