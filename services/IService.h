#pragma once

#include "engine/Routine.h"

namespace Services {

// A service of the registry; its start-up work is a routine the caller runs to its end. The
// specialised service interfaces and BaseService derive from it virtually, so a service can
// take its start-up from BaseService and its operations from its interface.
class IService {
public:
    virtual ~IService() = default;
    virtual Engine::Routine Initialize() = 0;
};

} // namespace Services
