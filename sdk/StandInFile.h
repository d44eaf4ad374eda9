#pragma once

#include "engine/AtomicFile.h"
#include "engine/Json.h"
#include "engine/Log.h"

#include <cstddef>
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
        // Why the file is Unreadable or Damaged.
        std::string reason;
    };

    // read: the record from the parsed document, or nothing when it does not fit. A file larger
    // than maxBytes is unreadable. owner names the stand-in in the log.
    template <typename Record, typename Reader>
    static Loaded<Record> Load(const std::filesystem::path& file, std::size_t maxBytes,
                               const std::string& owner, Reader read) {
        auto loaded = Inspect<Record>(file, maxBytes, read);
        if (loaded.status == Status::Unreadable)
            Engine::Log::error(owner + ": " + loaded.reason + "; it is left as it is");
        if (loaded.status == Status::Damaged) {
            Engine::Log::error(owner + ": " + loaded.reason + "; it is kept aside and read as empty");
            Engine::AtomicFile::keepAside(file);
        }
        return loaded;
    }

    // The same read for a report: nothing is logged, and a damaged file stays where it is.
    template <typename Record, typename Reader>
    static Loaded<Record> Inspect(const std::filesystem::path& file, std::size_t maxBytes, Reader read) {
        std::optional<std::string> text;
        try {
            text = Engine::AtomicFile::read(file, maxBytes);
        } catch (const Engine::AtomicFile::Unreadable& e) {
            return {Status::Unreadable, std::nullopt, e.what()};
        }
        if (!text) return {};
        std::optional<Record> record;
        try {
            record = read(Engine::Json::Parse(*text));
        } catch (const Engine::Json::Error&) {
        }
        if (record) return {Status::Read, std::move(record), {}};
        return {Status::Damaged, std::nullopt, file.string() + " is damaged"};
    }
};

} // namespace Sdk
