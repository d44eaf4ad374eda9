#pragma once

#include "services/IService.h"

namespace Services {

// The default start-up of a service: it lets the current frame finish.
class BaseService : public virtual IService {
public:
    Engine::Routine Initialize() override;
};

} // namespace Services
