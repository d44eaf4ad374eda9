#pragma once

#include "engine/Touch.h"
#include "engine/Vec2.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace Engine {

// What a script needs from the running program.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    // A finger event at a point in window pixels from the top-left; seen by the next frame.
    virtual void touch(Vec2 topLeftPixels, TouchPhase phase) = 0;
    virtual void runFrames(int frames) = 0;
    virtual void runFor(double seconds) = 0;
    virtual void screenshot(const std::filesystem::path& file) = 0;
    virtual void writeState(const std::filesystem::path& file) = 0;
    // What a state file would hold now; named targets are looked up in it.
    virtual nlohmann::json currentState() = 0;
    virtual void setBackground(bool background) = 0;
    virtual void quit() = 0;
    // The program is closing (a quit command, or the game asked to quit).
    virtual bool finished() const = 0;
};

} // namespace Engine
