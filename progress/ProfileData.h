#pragma once

#include "progress/DateTime.h"

#include "engine/Json.h"

#include <cstdint>

namespace Progress {

// The player's profile record, kept in its own encrypted file.
struct ProfileData {
    // Best known total of completed stages over all modes; the leaderboard score.
    std::int32_t CompleteStages = 0;
    bool NeedShowRating = true;
    bool IsFirstTimeShowRating = true;
    DateTime LastTimeShowRating = DateTime::MinValue();
    bool IsPlayTutorial = false;
    std::int32_t StartGameCount = 0;

    bool operator==(const ProfileData&) const = default;
};

// Fields by name in declaration order. Reading keeps the default of a missing field, ignores
// unknown keys and throws for text that is not an object or a field of the wrong type.
void to_json(Engine::Json::Ordered& json, const ProfileData& data);
void from_json(const Engine::Json::Ordered& json, ProfileData& data);

} // namespace Progress
