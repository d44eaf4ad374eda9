#pragma once

#include "engine/LaterResources.h"
#include "engine/art/PixelImage.h"

#include <functional>
#include <string>

namespace Engine {

// How the desktop backend opens: from the command line and the build settings.
struct SdlOptions {
    bool dummyVideo = false; // no display: software rendering into an off-screen window
    int width = 0;           // window size in screen points; 0 = the default portrait size
    int height = 0;
    std::string fontPath;             // the screen face
    std::string fontBoldPath;         // its bold
    std::string fontDisplayPath;      // titles and headings
    std::string fontFallbackPath;     // for letters the others lack; opened when first needed
    float defaultDpi = 160;           // when the display does not say
    std::function<PixelImage()> icon; // draws the window's icon (on another thread); none when empty
    std::string appId;                // the desktop's name for the program (its launcher entry's file name)
    std::string renderer = "auto";    // see SdlRendererChoice
    // Whether the fallback face's file may still be on its way (it comes with the later resources).
    std::function<bool()> fallbackArriving = &LaterResources::Arriving;
};

} // namespace Engine
