#include "engine/App.h"

#include <stdexcept>

// The readers run without a game, so App::exists() is false and the stand-ins never hand anything
// to a platform; this is all of App they link.
Engine::App& Engine::App::get() {
    throw std::logic_error("no App is running");
}
