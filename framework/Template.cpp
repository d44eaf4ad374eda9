/*
 * Keeps a set of the paths whose copies are pooled beside the engine's own registry of builders.
 * Load() reads both to make a template, which then builds copies directly or takes them from its
 * pool.
 */
#include "framework/Template.h"

#include "framework/ObjectPool.h"

#include <set>

namespace Framework {

namespace {
std::set<std::string>& pooledPaths() {
    static std::set<std::string> paths;
    return paths;
}
} // namespace

void Template::Add(const std::string& path, Engine::Templates::Builder builder, Copies copies) {
    Engine::Templates::add(path, std::move(builder));
    // Registering a path again as Plain removes the earlier mark; templates already loaded keep
    // their mode.
    if (copies == Copies::Pooled)
        pooledPaths().insert(path);
    else
        pooledPaths().erase(path);
}

std::shared_ptr<Template> Template::Load(const std::string& path) {
    if (!Engine::Templates::has(path)) return nullptr;
    return std::make_shared<Template>(path, pooledPaths().count(path) ? Copies::Pooled : Copies::Plain);
}

Template::Template(std::string path, Copies copies) : _path(std::move(path)), _copies(copies) {}

std::string Template::name() const {
    // "ui/rows/Item" gives "Item"; a path without a slash is returned whole.
    const auto slash = _path.rfind('/');
    return slash == std::string::npos ? _path : _path.substr(slash + 1);
}

Engine::Node* Template::instantiate(Engine::Node* parent) const {
    return Engine::Templates::instantiate(_path, parent);
}

Poolable& Template::GetPooledInstance() {
    ObjectPool* pool = _poolInstanceForTemplate.get();
    if (!pool) {
        // Reached on first use and again if the pool has been destroyed. shared_from_this() needs
        // a template owned by a shared_ptr, as Load() returns.
        pool = &ObjectPool::GetPool(shared_from_this());
        _poolInstanceForTemplate = Engine::handleOf(pool);
    }
    return pool->GetObject();
}

} // namespace Framework
