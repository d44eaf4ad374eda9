#pragma once

#include <climits>
#include <string>
#include <vector>

namespace Progress {

// Reads of the encrypted store for the game's settings and progress: an entry that cannot be
// decoded is logged (by name, never by value) and read as absent, so damage never stops the
// game. Values are held to their valid ranges before anyone does arithmetic on them: one
// outside is logged by name and read as the nearest valid value.
class GuardedPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue, int min = INT_MIN, int max = INT_MAX);
    static bool GetBool(const std::string& key, bool defaultValue);
    // Exactly `size` entries: a stored array of another length is logged, cut or filled.
    static std::vector<bool> GetBoolArray(const std::string& key, int size, bool defaultValue);
};

} // namespace Progress
