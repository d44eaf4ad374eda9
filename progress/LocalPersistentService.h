#pragma once

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "framework/SettingError.h"
#include "progress/EncryptionUtil.h"
#include "progress/ILocalPersistentService.h"
#include "progress/JsonService.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>

namespace Progress {

// A record kept as its compact JSON text, encrypted or not, in one file. The file is replaced
// whole and atomically, so a write cut short leaves the previous file. A file whose content
// cannot be decoded is kept aside (".corrupt", numbered), logged, and replaced by a default
// record. A file that exists but cannot be read at all is logged and never written: the
// record lives in memory for the run. A bad key setting is raised, never taken for damage.
template <typename T> class LocalPersistentService : public ILocalPersistentService<T> {
public:
    // The largest record file read; a real profile holds a few hundred bytes.
    static constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

    explicit LocalPersistentService(std::filesystem::path fullPath, bool useEncrypt = true)
        : _fullPath(std::move(fullPath)), _useEncrypt(useEncrypt) {}

    // Receives a fresh default record before its first save.
    std::function<void(T&)> OnInitDefaultValue;

    void Load() override {
        if (_obj) return;
        std::optional<std::string> content;
        try {
            content = Engine::AtomicFile::read(_fullPath, kMaxFileBytes);
        } catch (const Engine::AtomicFile::Unreadable& e) {
            Engine::Log::error(std::string("stored file ") + e.what() +
                               "; playing on with defaults in memory, the file is left as it is");
            _writable = false;
            Renew();
            return;
        }
        if (!content) {
            Renew();
            return;
        }
        try {
            _obj = Decode(*content, _useEncrypt);
        } catch (const Framework::SettingError&) {
            throw;
        } catch (const std::exception& e) {
            const auto aside = Engine::AtomicFile::keepAside(_fullPath);
            Engine::Log::error("stored file " + _fullPath.string() + " cannot be decoded (" +
                               Engine::Log::excerpt(e.what(), 160) + "); " +
                               (aside.copy ? "kept aside as " + aside.copy->string() + ", " : "") +
                               "starting from defaults");
            // Without a copy aside the damaged file is the only one: never write over it.
            _writable = aside.kept();
            Renew();
        }
    }

    // Throws the file's I/O error; the held record is unchanged by a failed write. Writes
    // nothing over a file that could not be read.
    void Save() override {
        if (!_writable) return;
        const std::string json = ToRaw();
        Engine::AtomicFile::write(_fullPath, _useEncrypt ? EncryptionUtil::Encrypt(json) : json);
    }

    // A fresh default record, saved. When it cannot be written the game still plays on it:
    // the failure is logged and the next save tries again.
    void Renew() override {
        _obj = fresh();
        try {
            Save();
        } catch (const std::exception& e) {
            Engine::Log::error("stored file " + _fullPath.string() + " cannot be written (" + e.what() +
                               "); playing on with defaults in memory");
        }
    }

    T& Get() override {
        if (!_obj) throw std::logic_error("record of " + _fullPath.string() + " is not loaded");
        return *_obj;
    }

    std::string ToRaw() const override {
        if (!_obj) throw std::logic_error("record of " + _fullPath.string() + " is not loaded");
        return JsonService::ToJson(*_obj);
    }

    void SetRaw(const std::string& content) override {
        _obj = JsonService::ToObject<T>(content);
        Save();
    }

    // Decodes a file's content as Load does, without touching any file.
    static T Decode(const std::string& content, bool useEncrypt) {
        return JsonService::ToObject<T>(useEncrypt ? EncryptionUtil::Decrypt(content) : content);
    }

private:
    T fresh() const {
        T record{};
        if (OnInitDefaultValue) OnInitDefaultValue(record);
        return record;
    }

    std::optional<T> _obj;
    std::filesystem::path _fullPath;
    bool _useEncrypt;
    bool _writable = true;
};

} // namespace Progress
