/*
 * Start-up without ads: keeps the requested mode and waits a frame.
 */
#include "services/NullAdsService.h"

namespace Services {

Engine::Routine NullAdsService::Initialize(AdsBackfillMode backfillMode) {
    // The first call's mode stays; later calls leave it.
    if (!_initializedMode) _initializedMode = backfillMode;
    co_await Engine::WaitEndOfFrame{};
}

} // namespace Services
