/*
 * Maps each network type to a string literal, with "Invalid" both for Invalid itself and for a
 * value outside the enum.
 */
#include "ads/IAdType.h"

namespace Ads {

const char* NameOf(IAdType type) {
    // Having no default label lets a compiler warn when a new enumerator has no name here.
    switch (type) {
    case IAdType::Admob:
        return "Admob";
    case IAdType::Facebook:
        return "Facebook";
    case IAdType::Vungle:
        return "Vungle";
    case IAdType::AdColony:
        return "AdColony";
    case IAdType::Applovin:
        return "Applovin";
    case IAdType::UnityAds:
        return "UnityAds";
    case IAdType::Invalid:
        break;
    }
    return "Invalid";
}

} // namespace Ads
