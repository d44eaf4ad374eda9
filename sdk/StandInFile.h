#pragma once

#include "engine/AtomicFile.h"
#include "engine/Json.h"
#include "engine/Log.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Sdk {

// How a stand-in reads the JSON file it keeps in the data folder. A file that exists but cannot
// be read is logged and left as it is (the caller must not write over it); one that is not JSON,
// or not the record the reader expects, is logged and kept aside, and reads as none.
class StandInFile {
public:
    enum class Status { Missing, Unreadable, Damaged, Read };

    template <typename Record> struct Loaded {
        Status status = Status::Missing;
        // Only when Read.
        std::optional<Record> record;
    };

    // read: the record from the parsed document, or nothing when it does not fit. owner names the
    // stand-in in the log.
    template <typename Record, typename Reader>
    static Loaded<Record> Load(const std::filesystem::path& file, const std::string& owner, Reader read) {
        std::optional<std::string> text;
        try {
            text = Engine::AtomicFile::read(file);
        } catch (const Engine::AtomicFile::Unreadable& e) {
            Engine::Log::error(owner + ": " + e.what() + "; it is left as it is");
            return {Status::Unreadable, std::nullopt};
        }
        if (!text) return {};
        std::optional<Record> record;
        try {
            record = read(Engine::Json::Parse(*text));
        } catch (const Engine::Json::Error&) {
        }
        if (record) return {Status::Read, std::move(record)};
        Engine::Log::error(owner + ": " + file.string() + " is damaged; it is kept aside and read as empty");
        Engine::AtomicFile::keepAside(file);
        return {Status::Damaged, std::nullopt};
    }
};

} // namespace Sdk
