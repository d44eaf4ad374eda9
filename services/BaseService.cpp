/*
 * Gives services a default start-up routine that ends after a single end-of-frame wait.
 */
#include "services/BaseService.h"

namespace Services {

Engine::Routine BaseService::Initialize() {
    co_await Engine::WaitEndOfFrame{};
}

} // namespace Services
