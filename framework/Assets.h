#pragma once

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "framework/Template.h"
#include "framework/TextAsset.h"

#include <any>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Framework {

// The resource cache, and the front of the object pool. Three kinds of asset are loaded by path:
// - Template: a builder registered with Template::Add or Engine::Templates ("Prefabs/Panel");
// - TextAsset: a text resource under resources/ ("Data/ShopItems");
// - Engine::Sprite: an art shape; the last segment of the path names it ("UI/star" is the shape
//   "star"), unless the game named the path's shape with SetSpriteAlias.
// A path is loaded once; "nothing there" is cached too, until ClearAllCacheAssets().
class Assets {
public:
    // The asset at path, or null when there is none. Asking for a cached asset as another type
    // throws std::bad_any_cast.
    template <typename T> static std::shared_ptr<T> GetAsset(const std::string& path) {
        auto it = _resourceCache.find(path);
        if (it == _resourceCache.end()) it = _resourceCache.emplace(path, load<T>(path)).first;
        if (!it->second.has_value()) return nullptr;
        return std::any_cast<std::shared_ptr<T>>(it->second);
    }

    // A copy of the template at path (see Clone); throws std::invalid_argument when there is none.
    template <typename T = Engine::Node> static T* Instantiate(const std::string& path) {
        auto templ = GetAsset<Template>(path);
        if (!templ) throw std::invalid_argument("no template at " + path);
        return Clone<T>(*templ);
    }

    // A copy of a template: from its pool when it is pooled, else a new one (a root of the active
    // scene). T is Engine::Node or a component of the copy's root node.
    template <typename T = Engine::Node> static T* Clone(Template& templ) { return as<T>(cloneNode(templ)); }

    // Gives a pooled copy back to its pool; destroys anything else (at the end of the frame).
    static void Destroy(Engine::Node* obj);
    // Destroys obj delay seconds from now (never pooled).
    static void Destroy(Engine::Node* obj, float delay);

    // The shape a sprite path shows when its last segment is not a shape name (an icon path of
    // a data file). Set before the path is first loaded: the game's art names them as it
    // registers, which may be during static initialisation.
    static void SetSpriteAlias(const std::string& path, const std::string& shape);

    // Forgets every cached asset, and every cached miss. Assets nobody holds any more are freed
    // with their last reference, so there is nothing else to unload.
    static void ClearAllCacheAssets() { _resourceCache.clear(); }

private:
    template <typename T> static std::any load(const std::string& path);
    static Engine::Node* cloneNode(Template& templ);
    template <typename T> static T* as(Engine::Node* node) {
        if constexpr (std::is_same_v<T, Engine::Node>)
            return node;
        else
            return node->getComponent<T>();
    }

    static inline std::map<std::string, std::any> _resourceCache;
};

template <> std::any Assets::load<Template>(const std::string& path);
template <> std::any Assets::load<TextAsset>(const std::string& path);
template <> std::any Assets::load<Engine::Sprite>(const std::string& path);

} // namespace Framework
