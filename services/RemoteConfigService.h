#pragma once

#include "sdk/remoteconfig/RemoteConfigCloud.h"
#include "services/BaseService.h"
#include "services/IRemoteConfigService.h"

#include <memory>

namespace Services {

// Fetches the operator's ad set-up from the cloud at start-up. After a successful fetch it
// builds a new ad configuration from the fetched ad unit ids and hands it to the ads service,
// and stores the other ad options under plain preference keys, where the ad code reads them.
// A fetched value that is missing or of the wrong type leaves what it would have set as it was
// (the latter is logged). Every failure is logged and the game goes on with what it has.
class RemoteConfigService : public BaseService, public IRemoteConfigService {
public:
    // How long a fetched set is served from the cache before the cloud is asked again.
    static constexpr std::chrono::hours CacheExpiration{24};

    // The cloud as the settings describe it.
    RemoteConfigService();
    explicit RemoteConfigService(std::unique_ptr<Sdk::RemoteConfigCloud> cloud);

    // Checks the cloud (repairing it when it can be) and starts a fetch; does not wait for it.
    Engine::Routine Initialize() override;
    bool IsFetchDataCompleted() const override { return _isFetchDataCompleted; }
    AdConfigurationData GetAdConfigurationData() const override { return _adConfigurationData; }
    std::string GetMoreGameLink() const override { return _moreGameLink; }
    void FetchData() override;
    void SetUpdateAdsDataCallback(UpdateAdsDataCallback onUpdateAdsData) override;

private:
    void onFetchCompleted(Sdk::TaskOutcome outcome);
    void apply();
    void applyAdOptions() const;
    void applyBannerPadding() const;

    bool _isFetchDataCompleted = false;
    AdConfigurationData _adConfigurationData;
    std::string _moreGameLink;
    UpdateAdsDataCallback onUpdateAdsDataCallback;
    Sdk::DependencyStatus dependencyStatus = Sdk::DependencyStatus::UnavailableOther;
    // Last: its pending completions, which reach into the fields above, die with it first.
    std::unique_ptr<Sdk::RemoteConfigCloud> _cloud;
};

} // namespace Services
