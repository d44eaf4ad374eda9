#pragma once

namespace Engine {

// Frame time as the game sees it. The frame loop advances it; everything timed reads it, so a
// manual clock in tests makes every timed behaviour deterministic.
class Time {
public:
    static float deltaTime() { return _delta; }
    static double time() { return _time; }
    static long long frameCount() { return _frame; }
    // Wall-clock seconds since the program started (not paused with the game).
    static double realtimeSinceStartup();

    // Frame loop only.
    static void beginFrame(float delta);
    static void reset();

private:
    static inline float _delta = 0;
    static inline double _time = 0;
    static inline long long _frame = 0;
};

} // namespace Engine
