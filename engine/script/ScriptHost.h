#pragma once

#include "engine/Json.h"
#include "engine/Touch.h"
#include "engine/Vec2.h"
#include "engine/script/ScriptCommand.h"

#include <filesystem>
#include <string>

namespace Engine {

// What a script needs from the running program.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    // A finger event at a point in window pixels from the top-left; seen by the next frame.
    virtual void touch(Vec2 topLeftPixels, TouchPhase phase) = 0;
    // A press and release of the key of that name (SDL key names: "Left", "BackSpace"), seen by
    // the next frame; an unknown name is a ScriptError naming the command's line.
    virtual void key(const std::string& name, const ScriptCommand& command) = 0;
    virtual void runFrames(int frames) = 0;
    virtual void runFor(double seconds) = 0;
    virtual void screenshot(const std::filesystem::path& file) = 0;
    virtual void writeState(const std::filesystem::path& file) = 0;
    // What a state file would hold now; named targets are looked up in it.
    virtual Json::Value currentState() = 0;
    virtual void setBackground(bool background) = 0;
    // The window's close button, as the window system reports it.
    virtual void closeWindow() = 0;
    virtual void quit() = 0;
    // The program is closing (a quit command, or the game asked to quit).
    virtual bool finished() const = 0;
};

} // namespace Engine
