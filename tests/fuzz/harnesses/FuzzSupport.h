#pragma once

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "framework/Settings.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

// What every harness shares: a quiet log, the built-in settings, and a folder of its own for
// the files a reader opens. A harness lets through only the errors its reader documents; any
// other exception, a crash or a sanitizer report is a finding.
namespace FuzzSupport {

// In memory where the system has such a folder: the store syncs every file it writes.
inline const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::error_code ec;
        const auto base = std::filesystem::is_directory("/dev/shm", ec)
                              ? std::filesystem::path("/dev/shm")
                              : std::filesystem::temp_directory_path();
        auto path = base / ("zorvanta-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

inline void SetUp() {
    // libFuzzer ends a timed run through exit(): the folder goes with it (made first, so it
    // outlives the handler).
    Folder();
    std::atexit([] { std::filesystem::remove_all(Folder()); });
    Engine::Log::setSink([](Engine::Log::Level, const std::string&) {});
    Framework::Settings::Load();
    Engine::DataFolder::set(Folder());
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The part of a harness's input after its first byte, which chooses among the harness's ways in;
// nothing for an empty input.
struct Chosen {
    uint8_t way;
    std::string rest;
};
inline std::optional<Chosen> Choose(const uint8_t* data, size_t size) {
    if (size == 0) return std::nullopt;
    return Chosen{data[0], std::string(Text(data + 1, size - 1))};
}

// A fresh folder holding only this file with these bytes; returns its path.
inline std::filesystem::path FileWith(const std::string& name, std::string_view bytes) {
    std::filesystem::remove_all(Folder());
    std::filesystem::create_directories(Folder());
    const auto file = Folder() / name;
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    return file;
}

} // namespace FuzzSupport

// Each harness is a program of its own that includes this header once.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::SetUp();
    return 0;
}
