/*
 * Loads templates, text and sprites by path for the cache in Assets, and creates and removes
 * copies of templates, through a pool where they have one. Each loader returns an empty std::any
 * when nothing is found, which GetAsset stores as a miss and reports as null.
 */
#include "framework/Assets.h"

#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/art/ShapeLibrary.h"
#include "framework/Poolable.h"

#include <map>

namespace Framework {

namespace {
// Made on first use, so art registered during static initialisation finds it.
std::map<std::string, std::string>& spriteAliases() {
    static std::map<std::string, std::string> aliases;
    return aliases;
}

std::string lastSegment(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

Engine::Routine destroyLater(Engine::Node* node, float delay) {
    co_await Engine::WaitSeconds{delay};
    node->destroy(); // the routine dies with the node, so node is alive here
}
} // namespace

template <> std::any Assets::load<Template>(const std::string& path) {
    if (auto templ = Template::Load(path)) return templ;
    return {};
}

template <> std::any Assets::load<TextAsset>(const std::string& path) {
    if (auto text = Engine::Resources::loadText(path))
        return std::make_shared<TextAsset>(TextAsset{std::move(*text)});
    return {};
}

template <> std::any Assets::load<Engine::Sprite>(const std::string& path) {
    const auto alias = spriteAliases().find(path);
    // An alias wins over the path's last segment; a path with no slash is its own shape name.
    const std::string shape = alias != spriteAliases().end() ? alias->second : lastSegment(path);
    if (!Engine::ShapeLibrary::has(shape)) return {};
    // GetAsset casts the value back to std::shared_ptr<T>, so the any must hold exactly that type.
    return std::make_shared<Engine::Sprite>(Engine::Sprite{shape});
}

void Assets::SetSpriteAlias(const std::string& path, const std::string& shape) {
    // A later alias for the same path replaces the earlier one.
    spriteAliases()[path] = shape;
}

Engine::Node* Assets::cloneNode(Template& templ) {
    if (templ.pooled()) return &templ.GetPooledInstance().node();
    return templ.instantiate();
}

void Assets::Destroy(Engine::Node* obj) {
    if (!obj) return;
    // Having a Poolable component is what decides between going back to a pool and being
    // destroyed.
    if (auto* poolable = obj->getComponent<Poolable>())
        poolable->ReturnToPool();
    else
        obj->destroy();
}

void Assets::Destroy(Engine::Node* obj, float delay) {
    // The routine runs on obj itself, so destroying obj sooner also ends the wait.
    if (obj) obj->StartRoutine(destroyLater(obj, delay));
}

} // namespace Framework
