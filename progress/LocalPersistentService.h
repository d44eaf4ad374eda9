#pragma once

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "progress/EncryptionUtil.h"
#include "progress/ILocalPersistentService.h"
#include "progress/JsonService.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>

namespace Progress {

// A record kept as its compact JSON text, encrypted or not, in one file. The file is replaced
// whole and atomically, so a write cut short leaves the previous file. A file that cannot be
// read back is kept aside (".corrupt"), logged, and replaced by a default record.
template <typename T> class LocalPersistentService : public ILocalPersistentService<T> {
public:
    explicit LocalPersistentService(std::filesystem::path fullPath, bool useEncrypt = true)
        : _fullPath(std::move(fullPath)), _useEncrypt(useEncrypt) {}

    // Receives a fresh default record before its first save.
    std::function<void(T&)> OnInitDefaultValue;

    void Load() override {
        if (_obj) return;
        if (!std::filesystem::exists(_fullPath)) {
            Renew();
            return;
        }
        try {
            auto content = Engine::AtomicFile::read(_fullPath);
            if (!content) throw std::runtime_error("the file cannot be opened");
            _obj = Decode(*content, _useEncrypt);
        } catch (const std::exception& e) {
            Engine::Log::error("stored file " + _fullPath.string() + " cannot be read (" + e.what() +
                               "); kept aside as .corrupt, starting from defaults");
            Engine::AtomicFile::keepAside(_fullPath);
            Renew();
        }
    }

    // Throws the file's I/O error; the held record is unchanged by a failed write.
    void Save() override {
        const std::string json = ToRaw();
        Engine::AtomicFile::write(_fullPath, _useEncrypt ? EncryptionUtil::Encrypt(json) : json);
    }

    // A fresh default record. When it cannot be written the game still plays on it: the
    // failure is logged and the next save tries again.
    void Renew() override {
        T fresh{};
        if (OnInitDefaultValue) OnInitDefaultValue(fresh);
        _obj = std::move(fresh);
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
    std::optional<T> _obj;
    std::filesystem::path _fullPath;
    bool _useEncrypt;
};

} // namespace Progress
