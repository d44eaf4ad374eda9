#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace Engine {

// Textures made on demand (rasterised shapes, rendered texts) kept by key. When the cache holds
// more than its budget, the least recently drawn textures go at the end of the frame; nothing
// drawn in the current frame is ever dropped.
class SdlTextureCache {
public:
    explicit SdlTextureCache(size_t budgetBytes) : _budget(budgetBytes) {}
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // The texture under key (marked as drawn this frame), or null; `place` is what was stored
    // with it (where it sits in the box it was made for).
    SDL_Texture* find(const std::string& key, SDL_Rect* place = nullptr);
    // Takes ownership of texture.
    SDL_Texture* insert(const std::string& key, SDL_Texture* texture, SDL_Rect place = {});
    void endFrame();
    void clear();

    size_t bytes() const { return _bytes; }
    size_t size() const { return _entries.size(); }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        SDL_Rect place{};
        size_t bytes = 0;
        uint64_t lastUsed = 0;
    };

    size_t _budget;
    size_t _bytes = 0;
    uint64_t _frame = 1;
    std::unordered_map<std::string, Entry> _entries;
};

} // namespace Engine
