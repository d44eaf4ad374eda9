#pragma once

namespace Framework {

// A part of a pooled object that wants to know when its object is handed out (OnSpawn) and
// given back (OnRecycle). Implemented by components of the copy or of its children.
class IPoolListener {
public:
    virtual ~IPoolListener() = default;
    virtual void OnSpawn() = 0;
    virtual void OnRecycle() = 0;
};

} // namespace Framework
