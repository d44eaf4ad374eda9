#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace Engine {

// Textures made on demand (rasterised shapes, rendered texts) kept by key, bounded by what is on
// screen: at the end of a frame it keeps every texture the frame drew and, of the others, the
// most recently drawn up to `slack` bytes, for a couple of seconds at most (so what a screen
// shows again soon, a blink or a page back, is not made again, and nothing piles up).
class SdlTextureCache {
public:
    // Frames a texture off screen may stay; the cache looks for them this often.
    static constexpr uint64_t KeepFrames = 60;

    explicit SdlTextureCache(size_t slackBytes) : _slack(slackBytes) {}
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // The texture under key (marked as drawn this frame), or null; `place` is what was stored
    // with it (where it sits in the box it was made for).
    SDL_Texture* find(const std::string& key, SDL_Rect* place = nullptr);
    // Takes ownership of texture.
    SDL_Texture* insert(const std::string& key, SDL_Texture* texture, SDL_Rect place = {});
    // Marks a texture of the cache as drawn this frame, as find() does; nothing for another.
    void keep(SDL_Texture* texture);
    void endFrame();
    void clear();

    size_t bytes() const { return _bytes; }
    // Of those, the bytes of the textures drawn in the current frame.
    size_t drawnBytes() const { return _drawnBytes; }
    size_t size() const { return _entries.size(); }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        SDL_Rect place{};
        size_t bytes = 0;
        uint64_t lastUsed = 0;
    };

    // Marks an entry as drawn in the current frame.
    void touch(Entry& entry);
    // Drops textures off screen, the least recently drawn first, while over the slack or too old.
    void evict(bool dropOld);

    size_t _slack;
    size_t _bytes = 0;
    size_t _drawnBytes = 0;
    uint64_t _frame = 1;
    std::unordered_map<std::string, Entry> _entries;
    // The same entries by texture (a map's entries stay where they are).
    std::unordered_map<SDL_Texture*, Entry*> _byTexture;
};

} // namespace Engine
