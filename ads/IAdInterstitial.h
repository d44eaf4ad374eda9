/*
 * Interface of an interstitial unit, in which Create hands over the five callbacks that report
 * what later Load and Show calls lead to. The showed flag can also be written from outside,
 * through SetIsShowed.
 */
#pragma once

#include "ads/IAdInterface.h"
#include "ads/IAdRequest.h"

#include <string>

namespace Ads {

class IAdInterstitial : public IAdInterface {
public:
    // Set when the loaded ad has opened.
    virtual bool IsShowed() const = 0;
    virtual void SetIsShowed(bool showed) = 0;
    virtual void Create(const std::string& adUnitId, const std::string& secretKey, AdCallback onLoaded,
                        AdCallback onFailedToLoad, AdCallback onClosed, AdCallback onAdLeavingApp,
                        AdCallback onAdShowing) = 0;
    virtual void Load(const IAdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

} // namespace Ads
