#pragma once

#include "engine/Handle.h"
#include "engine/Templates.h"

#include <memory>
#include <string>

namespace Engine {
class Node;
}

namespace Framework {

class ObjectPool;
class Poolable;

// A template as an asset: the path of an Engine::Templates builder, and whether its copies are
// pooled. A pooled template hands out copies from its ObjectPool (each copy carries a
// Poolable); a plain one builds a fresh copy every time.
class Template : public std::enable_shared_from_this<Template> {
public:
    enum class Copies { Plain, Pooled };

    // Registers a builder under path; the template loaded from that path pools its copies when
    // copies is Pooled.
    static void Add(const std::string& path, Engine::Templates::Builder builder,
                    Copies copies = Copies::Plain);
    // The template registered under path, or null when there is none.
    static std::shared_ptr<Template> Load(const std::string& path);

    Template(std::string path, Copies copies);

    const std::string& path() const { return _path; }
    // The last segment of the path, as copies and pools are named after it.
    std::string name() const;
    bool pooled() const { return _copies == Copies::Pooled; }

    // A plain new copy under parent (or a root of the active scene).
    Engine::Node* instantiate(Engine::Node* parent = nullptr) const;
    // A copy from this template's pool (made on first use).
    Poolable& GetPooledInstance();

private:
    std::string _path;
    Copies _copies;
    Engine::Handle<ObjectPool> _poolInstanceForTemplate;
};

} // namespace Framework
