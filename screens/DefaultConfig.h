#pragma once

#include "framework/C.h"

namespace C {

// Fixed values of the screens and dialogs.
struct DefaultConfig {
    // The stage number after which the rating question is asked.
    static constexpr int StageNumberShowRating = 10;
    // Text handed to the share sheet.
    static constexpr const char* GAME_NAME = Framework::C::GameName;
    // Seconds between showing the loading indicator and showing an interstitial.
    static constexpr float LoadingTimeInSeconds = 1.5f;
    // The daily stage's name on the game screen and the level complete dialog, above its date.
    static constexpr const char* DailyCaption = "Daily";
};

} // namespace C
