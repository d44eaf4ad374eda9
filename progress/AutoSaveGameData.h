#pragma once

#include "engine/Component.h"

namespace Progress {

// Flushes the preference store when the app goes to the background and when it quits, so hints,
// settings and the stage address survive the process being ended in the background.
class AutoSaveGameData : public Engine::Component {
public:
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;
};

} // namespace Progress
