#pragma once

#include "services/BaseService.h"
#include "services/IRemoteConfigService.h"

namespace Services {

// Stands in for the remote configuration until it is created, or when it could not be: no
// fetch ever completes, so the game keeps its saved or built-in ad set-up.
class NullRemoteConfigService : public BaseService, public IRemoteConfigService {
public:
    bool IsFetchDataCompleted() const override { return false; }
    AdConfigurationData GetAdConfigurationData() const override { return {}; }
    std::string GetMoreGameLink() const override { return {}; }
    void FetchData() override {}
    void SetUpdateAdsDataCallback(UpdateAdsDataCallback) override {}
};

} // namespace Services
