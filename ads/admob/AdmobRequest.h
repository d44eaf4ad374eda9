#pragma once

#include "ads/IAdRequest.h"
#include "sdk/admob/AdRequest.h"

namespace Ads {

// An ad request in AdMob's terms: keywords, then test devices, in order; gender, birthday and
// the child-directed tag when set. Extras are not for AdMob.
class AdmobRequest {
public:
    static Sdk::Admob::AdRequest From(const IAdRequest& request);
};

} // namespace Ads
