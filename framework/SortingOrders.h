#pragma once

namespace Framework::C {

// Drawing orders of the UI layers, back to front. Screens keep their canvases below the first
// dialog; each open dialog gets ten orders of its own from DialogLayers up (10, 20, ...); the
// loading indicators and the scene fade cover everything below them.
struct SortingOrders {
    static constexpr int Screen = 0;
    static constexpr int DialogLayers = 10;
    static constexpr int DialogLoading = 900;
    static constexpr int SceneLoading = 950;
    static constexpr int Fade = 1000;
};

} // namespace Framework::C
