#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Engine {

// The key-value preference store: integers and texts, kept in memory and written to one file
// in the data folder on flush. The file is replaced atomically (temporary file, sync, rename),
// so a crash leaves either the old or the new store. An unreadable file is logged, kept aside
// with a ".corrupt" suffix and read as an empty store.
class Preferences {
public:
    // The app's store. Before open() it is an in-memory store that never touches the disk.
    static Preferences& instance();

    void open(const std::filesystem::path& file);
    const std::filesystem::path& file() const { return _file; }

    int getInt(const std::string& key, int defaultValue = 0) const;
    void setInt(const std::string& key, int value);
    std::string getString(const std::string& key, const std::string& defaultValue = "") const;
    void setString(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);
    void deleteAll();
    // Writes the store to its file (nothing when it has no file or nothing changed).
    void flush();

    const std::map<std::string, int>& ints() const { return _ints; }
    const std::map<std::string, std::string>& strings() const { return _strings; }

private:
    void load();

    std::filesystem::path _file;
    std::map<std::string, int> _ints;
    std::map<std::string, std::string> _strings;
    bool _dirty = false;
};

} // namespace Engine
