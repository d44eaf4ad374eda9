/*
 * Owns textures by key and counts two sums: the bytes of all of them and the bytes of those drawn
 * in the current frame. Finding, inserting or keeping a texture stamps it with the frame's number;
 * endFrame() compares the sums, evicts what is over the slack or too old, and starts the next
 * frame. It must therefore be called after the frame's last use of the cache.
 */
#include "engine/backend/sdl/SdlTextureCache.h"

#include <algorithm>
#include <vector>

namespace Engine {

SdlTextureCache::~SdlTextureCache() {
    clear();
}

SDL_Texture* SdlTextureCache::find(const std::string& key, SDL_Rect* place) {
    const auto found = _entries.find(key);
    if (found == _entries.end()) return nullptr;
    touch(found->second);
    if (place) *place = found->second.place;
    return found->second.texture;
}

SDL_Texture* SdlTextureCache::insert(const std::string& key, SDL_Texture* texture, SDL_Rect place) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    Entry& entry = _entries[key];
    // A texture already under this key is replaced: it leaves the index and both sums before the
    // new one is counted.
    if (entry.texture) {
        _byTexture.erase(entry.texture);
        SDL_DestroyTexture(entry.texture);
        _bytes -= entry.bytes;
        if (entry.lastUsed == _frame) _drawnBytes -= entry.bytes;
    }
    // Four bytes a pixel: 100 by 50 counts 20000. Frames start at 1, so a last use of 0 makes
    // touch() count the entry as drawn now.
    entry = {texture, place, size_t(w) * size_t(h) * 4, 0};
    _byTexture[texture] = &entry;
    _bytes += entry.bytes;
    touch(entry);
    return texture;
}

void SdlTextureCache::keep(SDL_Texture* texture) {
    if (const auto found = _byTexture.find(texture); found != _byTexture.end()) touch(*found->second);
}

void SdlTextureCache::touch(Entry& entry) {
    // Counts an entry's bytes once a frame, however often it is drawn.
    if (entry.lastUsed == _frame) return;
    entry.lastUsed = _frame;
    _drawnBytes += entry.bytes;
}

void SdlTextureCache::evict(bool dropOld) {
    // Keys are copied, so that erasing entries does not disturb the walk.
    std::vector<std::pair<uint64_t, std::string>> old;
    for (const auto& [key, entry] : _entries)
        if (entry.lastUsed < _frame) old.emplace_back(entry.lastUsed, key);
    std::sort(old.begin(), old.end());
    for (const auto& [used, key] : old) {
        const bool tooOld = dropOld && used + KeepFrames < _frame;
        // Oldest come first, so once one may stay, all after it may too.
        if (_bytes <= _drawnBytes + _slack && !tooOld) break;
        const auto found = _entries.find(key);
        _byTexture.erase(found->second.texture);
        SDL_DestroyTexture(found->second.texture);
        _bytes -= found->second.bytes;
        _entries.erase(found);
    }
}

void SdlTextureCache::endFrame() {
    // Ages are checked every 60th frame: a texture last drawn in frame 60 stays at 120 (60 + 60 is
    // not below 120) and goes at 180.
    const bool look = _frame % KeepFrames == 0;
    if (look || _bytes > _drawnBytes + _slack) evict(look);
    ++_frame;
    _drawnBytes = 0;
}

void SdlTextureCache::clear() {
    for (auto& [key, entry] : _entries)
        SDL_DestroyTexture(entry.texture);
    _entries.clear();
    _byTexture.clear();
    _bytes = 0;
    _drawnBytes = 0;
}

} // namespace Engine
