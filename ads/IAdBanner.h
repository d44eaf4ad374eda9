/*
 * Interface of a banner unit, held by callers through this base. Create comes first, since it
 * supplies the unit id and the callbacks through which a later Load reports its outcome.
 */
#pragma once

#include "ads/IAdInterface.h"
#include "ads/IAdPosition.h"
#include "ads/IAdRequest.h"
#include "ads/IAdSize.h"

#include <string>

namespace Ads {

class IAdBanner : public IAdInterface {
public:
    // secretKey is for networks that need one.
    virtual void Create(const std::string& adUnitId, IAdSize adSize, IAdPosition position,
                        const std::string& secretKey, AdCallback onLoaded, AdCallback onFailedToLoad,
                        AdCallback onAdLeavingApp) = 0;
    virtual void Load(const IAdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
};

} // namespace Ads
