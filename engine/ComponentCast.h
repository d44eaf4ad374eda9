#pragma once

#include "engine/Component.h"

#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace Engine {

// dynamic_cast of a component, with "not a T" answered from memory by its type. A frame asks every
// node on screen for its canvas, group, mask and transform, and each failed dynamic_cast walks
// the class tree comparing type names as strings: a third of a resting frame went there.
template <typename T> T* componentCast(Component* c) {
    if constexpr (std::is_base_of_v<T, Component>) return c;
    if (!c) return nullptr;
    thread_local std::unordered_map<const std::type_info*, bool> isT;
    const std::type_info* type = &typeid(*c);
    if (const auto known = isT.find(type); known != isT.end())
        return known->second ? dynamic_cast<T*>(c) : nullptr;
    T* cast = dynamic_cast<T*>(c);
    isT.emplace(type, cast != nullptr);
    return cast;
}

} // namespace Engine
