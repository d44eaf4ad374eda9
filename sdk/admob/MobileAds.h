#pragma once

#include <string>

namespace Sdk {
class StandIn;
}

namespace Sdk::Admob {

// The AdMob SDK stand-in's entry point. Its ads load, fill, fail and call back as its settings
// say (prefix "Admob", see StandInBehaviour); served ads appear on the overlay as test ads.
class MobileAds {
public:
    // Starts the SDK for the app; an id not of the form "ca-app-pub-<digits>~<digits>" is
    // logged, as the real SDK complains about it, and ads still load.
    static void Initialize(const std::string& appId);

    // The stand-in's running part for this run of the app.
    static StandIn& Runtime();
};

} // namespace Sdk::Admob
