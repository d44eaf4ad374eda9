#pragma once

#include "ads/IAdType.h"

#include <functional>
#include <string>

namespace Ads {

// A callback of an ad unit, with the served ad's mediation adapter name or the network's error
// message. Units may call it on the network SDK's thread.
using AdCallback = std::function<void(const std::string&)>;

// An ad unit of some network.
class IAdInterface {
public:
    virtual ~IAdInterface() = default;
    virtual IAdType adType() const = 0;
};

} // namespace Ads
