#pragma once

#include "engine/Rect.h"

#include <functional>
#include <string>

namespace Sdk {

class OverlayPanel;

// The test ads an ad SDK stand-in shows, on the overlay (so they cover the game, take its
// touches and hear back first). Every callback runs on the frame thread, from a tap.
class TestAdScreens {
public:
    // Seconds a rewarded video plays before its reward.
    static constexpr float RewardedVideoSeconds = 5;

    // "Test advertisement" over the whole screen: a link to the advertiser (onClick) and a close
    // button, which back presses too (onClose, once).
    static void ShowInterstitial(const std::string& network, std::function<void()> onClick,
                                 std::function<void()> onClose);
    // A video that counts down, then grants its reward (onReward); its close button, or back,
    // ends it at any time, early ones with no reward (onClose, once).
    static void ShowRewardedVideo(const std::string& network, std::function<void()> onReward,
                                  std::function<void()> onClose);
    // A strip labelled "Test ad" at a rectangle of the screen (pixels from the bottom-left); a
    // tap on it is a click. Back passes it by.
    static OverlayPanel& ShowBanner(const std::string& network, const Engine::Rect& screenRect,
                                    std::function<void()> onClick);
};

} // namespace Sdk
