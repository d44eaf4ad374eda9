#pragma once

namespace Engine {

// A part of the resource folder may come after the program starts, which differs by platform.
// On the desktop the whole folder is there from the start. In the browser the first frame needs
// only the settings, data and the game's own faces: the stages (two thousand small files, whose
// unpacking alone would hold back the first frame) and the fallback face come in a package of
// their own fetched once the first frame is drawn (web/later.js). Scenes wait for them to load
// (App); a text needing the fallback is drawn in its own face until it comes (SdlFaces).
class LaterResources {
public:
    // Whether a part of the folder is still on its way: false once it is in, or once it could
    // not be fetched (a resource it lacks is then missing, as any other).
    static bool Arriving();
};

} // namespace Engine
