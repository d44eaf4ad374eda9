#pragma once

#include "core/stagemaker/CalendarDay.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What the zorvanta program was asked to do.
struct CommandLine {
    enum class Command { Play, State, Notifications, Help, Version };
    Command command = Command::Play;
    std::filesystem::path dataDir;   // empty: the platform's per-user folder
    std::filesystem::path settings;  // empty: only the built-in settings
    std::filesystem::path resources; // empty: found beside the program
    bool dummyVideo = false;
    bool fixedStep = false;
    std::optional<unsigned> seed;
    int windowWidth = 0, windowHeight = 0; // 0: the default size
    std::filesystem::path script;
    std::string renderer;                     // empty: the "Renderer" setting
    std::optional<Stages::CalendarDay> today; // none: the device's local date

    // Throws std::invalid_argument naming what is wrong.
    static CommandLine parse(const std::vector<std::string>& args);
    // The synopsis; help() adds what every command and option does. Both come from the same
    // tables parse() reads, so no option goes unlisted.
    static std::string usage();
    static std::string help();
};
