#pragma once

namespace Engine {

// The keys of a desktop keyboard the game listens to (Escape reaches the game as the back
// button instead).
enum class Key { Left, Right, Up, Down, W, A, S, D, Backspace };

} // namespace Engine
