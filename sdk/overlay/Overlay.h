#pragma once

#include "engine/Color.h"
#include "engine/Rect.h"

#include <string>

namespace Sdk {

class OverlayPanel;

// The stand-ins' on-screen layer: what an outside SDK would draw over the app (a test ad, the
// leaderboard screen, a notice). Panels draw above everything the game draws, its dialogs and
// scene fade included, the newest in front, full-screen ones over strips. A full-screen panel
// takes every touch while it is up; a strip takes the touches on it. Escape / back goes to the
// front-most panel that answers it before the game sees it. Panels are made of the engine's UI, so they draw
// in the window and headless alike, and their buttons are in the script driver's state report.
class Overlay {
public:
    // Above the scene fade (Framework::C::SortingOrders::Fade); each newer panel ten above
    // the ones of its kind, and every full-screen panel above every strip (a banner that
    // comes back under a test ad stays under it).
    static constexpr int SortingOrder = 2000;
    static constexpr int FullScreenOrders = 500;

    // A panel over the whole screen.
    static OverlayPanel& OpenFullScreen(const std::string& name, Engine::Color background);
    // A strip at a rectangle of the screen, in pixels from the bottom-left corner.
    static OverlayPanel& OpenStrip(const std::string& name, const Engine::Rect& screenRect,
                                   Engine::Color background);

    // Escape / back: the front-most panel that answers it takes it, and a full-screen panel
    // keeps it from what it covers. True when a panel took it.
    static bool Back();
    // Whether a full-screen panel is up.
    static bool IsCovering();
    // How far up from the bottom edge strips (a banner) cover the screen, in pixels: the app
    // keeps its controls above it.
    static float BottomInset();
};

} // namespace Sdk
