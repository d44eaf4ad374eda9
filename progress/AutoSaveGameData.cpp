/*
 * Writes out the preference store on quit and on entering a pause; leaving a pause does nothing.
 */
#include "progress/AutoSaveGameData.h"

#include "engine/Preferences.h"

namespace Progress {

void AutoSaveGameData::onApplicationPause(bool paused) {
    if (paused) Engine::Preferences::instance().flush();
}

void AutoSaveGameData::onApplicationQuit() {
    Engine::Preferences::instance().flush();
}

} // namespace Progress
