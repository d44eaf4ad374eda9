/*
 * Lets the audio thread wait on the desktop, unconditionally.
 */
#include "engine/backend/sdl/SdlAudioThread.h"

namespace Engine {

bool SdlAudioThread::mayWait() {
    return true;
}

} // namespace Engine
