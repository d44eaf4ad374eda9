#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>

namespace Engine {

// The key-value preference store: integers and texts, kept in memory and written to one file
// in the data folder on flush. The file is replaced atomically (temporary file, sync, rename),
// so a crash leaves either the old or the new store.
//
// Damage never costs more than it must, and never the file itself: the file is read entry by
// entry, and an entry that cannot be used is logged by its key and left out (a copy of the file
// is kept aside before the next flush drops it). A file that is not a store at all is logged,
// kept aside and read as empty. A file that exists but cannot be read is logged and never
// written: the game plays on with what is in memory.
class Preferences {
public:
    enum class Access {
        ReadWrite,
        // For reports: reads only; nothing is moved, copied or written, flush included.
        ReadOnly,
    };

    // The app's store. Before open() it is an in-memory store that never touches the disk.
    static Preferences& instance();
    // The largest store file read; a real one holds a few kilobytes.
    static constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

    void open(const std::filesystem::path& file, Access access = Access::ReadWrite);
    const std::filesystem::path& file() const { return _file; }
    // Whether flush writes the file.
    bool writable() const { return !_file.empty() && _writable; }

    int getInt(const std::string& key, int defaultValue = 0) const;
    void setInt(const std::string& key, int value);
    std::string getString(const std::string& key, const std::string& defaultValue = "") const;
    void setString(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);
    void deleteAll();
    // Writes the store to its file (nothing when it is not writable or nothing changed).
    void flush();

    const std::map<std::string, int>& ints() const { return _ints; }
    const std::map<std::string, std::string>& strings() const { return _strings; }

private:
    void load();

    std::filesystem::path _file;
    std::map<std::string, int> _ints;
    std::map<std::string, std::string> _strings;
    bool _dirty = false;
    bool _writable = true;
};

} // namespace Engine
