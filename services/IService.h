#pragma once

#include "engine/Routine.h"

namespace Services {

// A service of the registry; its start-up work is a routine the caller runs to its end.
class IService {
public:
    virtual ~IService() = default;
    virtual Engine::Routine Initialize() = 0;
};

} // namespace Services
