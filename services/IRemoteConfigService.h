#pragma once

#include "services/AdConfigurationData.h"
#include "services/IService.h"

#include <functional>
#include <string>

namespace Services {

// Ad unit ids and ad options fetched from the cloud, so they change without a new release.
class IRemoteConfigService : public virtual IService {
public:
    using UpdateAdsDataCallback = std::function<void(const AdConfigurationData&)>;

    // Whether the last fetch succeeded and its values were applied.
    virtual bool IsFetchDataCompleted() const = 0;
    // Built from the last successful fetch; empty before one.
    virtual AdConfigurationData GetAdConfigurationData() const = 0;
    virtual std::string GetMoreGameLink() const = 0;
    virtual void FetchData() = 0;
    // Called with the new ad configuration after each successful fetch.
    virtual void SetUpdateAdsDataCallback(UpdateAdsDataCallback onUpdateAdsData) = 0;
};

} // namespace Services
