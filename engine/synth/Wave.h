#pragma once

namespace Engine {

// Oscillator shapes, from pure to bright.
enum class Wave { Sine, Bell, Triangle, SoftSquare };

} // namespace Engine
