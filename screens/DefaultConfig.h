#pragma once

#include <string>

namespace C {

// Fixed values of the screens and dialogs.
struct DefaultConfig {
    // The stage number after which the rating question is asked.
    static constexpr int StageNumberShowRating = 10;
    // Text handed to the share sheet.
    static constexpr const char* GAME_NAME = "Zorvanta";
    // Seconds between showing the loading indicator and showing an interstitial.
    static constexpr float LoadingTimeInSeconds = 1.5f;
    // The store-page link prefix (a build setting) followed by the app's package identifier.
    static std::string StorePageLink();
};

} // namespace C
