#pragma once

namespace Engine {

// Where SDL calls the sound callback (the platform's own folder decides): on the desktop a thread
// of its own, which may wait through silence; in the browser the page's only thread, which must
// never wait.
class SdlAudioThread {
public:
    static bool mayWait();
};

} // namespace Engine
