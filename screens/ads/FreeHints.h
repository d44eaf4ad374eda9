#pragma once

#include "engine/Component.h"

#include <atomic>
#include <functional>
#include <string>

namespace Screens {

// Free hints for a rewarded video, as the game screen and the shop give them: a tap shows the
// loaded video or, with none loaded, says so briefly and asks for one. A video watched to its reward gives 1
// to 3 hints, tracked with the owner's source, and half a second later the info dialog says how many. The
// video's reports may come on an ad SDK's thread: they only set flags, and the next frame acts on them (a new
// video is asked for either way).
class FreeHints : public Engine::Component {
public:
    static constexpr const char* NoVideoText = "No video right now — try again soon";
    static constexpr float NoVideoSeconds = 2;

    explicit FreeHints(std::string source) : _source(std::move(source)) {}

    // Runs just before the info dialog opens, with the hints earned (frame thread).
    std::function<void(int)> BeforeInfo;

    void Request();

protected:
    void update() override;
    void onDestroy() override { unsubscribe(); }

private:
    void onRewardAdReceivedRewards(const std::string& text);
    void onRewardAdClosed(const std::string& text);
    void unsubscribe();
    void grant();

    std::string _source;
    std::atomic<bool> _isReceivedReward = false;
    std::atomic<bool> _isRewardAdClose = false;
};

} // namespace Screens
