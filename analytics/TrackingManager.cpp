/*
 * Builds each analytics event from the shared names and hands it to the tracking helper, unless
 * analytics is switched off. Init chooses the back-ends and opens the helper; every Track
 * operation then ends in one of the two logEvent overloads, the single place where the off switch
 * is tested. Ad events with a network also pass through getAdNetworkName, which remembers the last
 * name in CurrentAdNetwork for later events that come without one.
 */
#include "analytics/TrackingManager.h"

#include "analytics/CloudAnalytic.h"
#include "analytics/ConsoleLogAnalytic.h"

#include <algorithm>
#include <map>

namespace Analytics {

using P = TrackingManager::EventParam;
using E = TrackingManager::EventName;

void TrackingManager::Init(const ThirdPartyConfig& config) {
    if (!config.IsEnableAnalytic) {
        // The helper is never initialised on this path and would throw std::logic_error on an
        // event, so this flag has to stop events before they get there.
        _switchedOff = true;
        return;
    }
    // Back-ends must be added before _helper.Init, since adding one afterwards throws. The order
    // here is the order in which they receive events. With both switches off the helper is still
    // initialised, so events are accepted and reach no back-end.
    if (config.IsEnableConsoleLog) _helper.AddAnalytic(std::make_shared<ConsoleLogAnalytic>());
    if (config.IsEnableCloudAnalytic) _helper.AddAnalytic(std::make_shared<CloudAnalytic>());
    _helper.Init();
}

void TrackingManager::Reset() {
    // A fresh helper has no back-ends and is not initialised, which is what lets Init add them
    // again.
    _helper = TrackingHelper();
    _switchedOff = false;
    InterstitialAction.clear();
    RewardedAdAction.clear();
    CurrentAdNetwork = "Unknown";
}

void TrackingManager::logEvent(const char* eventName) {
    if (!_switchedOff) _helper.LogEvent(eventName);
}

void TrackingManager::logEvent(const char* eventName, const Parameters& parameters) {
    if (!_switchedOff) _helper.LogEvent(eventName, parameters);
}

// The arguments of logEvent are built before it tests the off switch, so CurrentAdNetwork is
// updated here even when the event itself is dropped.
Parameters TrackingManager::networkParameters(const std::string& adNetwork) {
    return {{P::AD_NETWORK, getAdNetworkName(adNetwork)}};
}

Parameters TrackingManager::networkParameters(const std::string& adNetwork, const std::string& action) {
    return {{P::AD_NETWORK, getAdNetworkName(adNetwork)}, {P::ACTION_NAME, action}};
}

void TrackingManager::TrackStartLevel(const std::string& levelName) {
    logEvent(E::START_LEVEL, {{P::LEVEL, levelName}});
}

void TrackingManager::TrackCompleteLevel(const std::string& levelName) {
    logEvent(E::COMPLETE_LEVEL, {{P::LEVEL, levelName}});
}

void TrackingManager::TrackStartDaily(const std::string& day) {
    logEvent(E::START_DAILY, {{P::DAY, day}});
}

void TrackingManager::TrackCompleteDaily(const std::string& day) {
    logEvent(E::COMPLETE_DAILY, {{P::DAY, day}});
}

void TrackingManager::TrackTapButton(const std::string& btName) {
    logEvent(E::BUTTON_TAP, {{P::BUTTON_ID, btName}});
}

void TrackingManager::TrackOpenScreen(const std::string& scrName) {
    logEvent(E::SCREEN_VIEW, {{P::SCREEN_ID, scrName}});
}

// The bands are computed here from the same score and duration that are sent exactly, so the two
// cannot disagree. A score of 47 after 95 seconds sends SCORE_RANGE 4 and DURATION_RANGE_MINUTES
// 2. The flag goes out as the whole number 1 or 0, because ParameterValue has no boolean type.
void TrackingManager::TrackGameOverDetail(int score, int durationInSeconds, int coin, bool isBreakBestScore) {
    logEvent(E::GAMEOVER_DETAIL, {{P::SCORE, score},
                                  {P::DURATION, durationInSeconds},
                                  {P::COINS, coin},
                                  {P::NEW_BESTSCORE_TRIGGER, isBreakBestScore ? 1 : 0},
                                  {P::DURATION_RANGE_MINUTES, getMinuteRange(durationInSeconds)},
                                  {P::SCORE_RANGE, getScoreRange(score)}});
}

void TrackingManager::TrackEarnHint(int amount, const std::string& source) {
    logEvent(E::EARN_HINT, {{P::AMOUNT, amount}, {P::TRIGGER_SOURCE, source}});
}

void TrackingManager::TrackSpendHint(int amount, const std::string& source) {
    logEvent(E::SPEND_HINT, {{P::AMOUNT, amount}, {P::TRIGGER_SOURCE, source}});
}

// The failure events carry no parameters: the error text is not sent.
void TrackingManager::TrackLoadBannerFailed(const std::string&) {
    logEvent(E::LOAD_BANNER_FAILED);
}
void TrackingManager::TrackLoadInterstitialFailed(const std::string&) {
    logEvent(E::LOAD_INTERSTITIAL_FAILED);
}
void TrackingManager::TrackLoadRewardedAdFailed(const std::string&) {
    logEvent(E::LOAD_REWARDED_AD_FAILED);
}

void TrackingManager::TrackLoadBannerSuccess(const std::string& adNetwork) {
    logEvent(E::LOAD_BANNER_SUCCESS, networkParameters(adNetwork));
}
void TrackingManager::TrackLoadInterstitialSuccess(const std::string& adNetwork) {
    logEvent(E::LOAD_INTERSTITIAL_SUCCESS, networkParameters(adNetwork));
}
void TrackingManager::TrackLoadRewardedAdSuccess(const std::string& adNetwork) {
    logEvent(E::LOAD_REWARDED_AD_SUCCESS, networkParameters(adNetwork));
}
void TrackingManager::TrackClickBannerAd(const std::string& adNetwork) {
    logEvent(E::CLICK_BANNER_AD, networkParameters(adNetwork));
}

void TrackingManager::TrackShowInterstitial(const std::string& adNetwork) {
    logEvent(E::SHOW_INTERSTITIAL, networkParameters(adNetwork, InterstitialAction));
}
void TrackingManager::TrackCloseInterstitial(const std::string& adNetwork) {
    logEvent(E::CLOSE_INTERSTITIAL, networkParameters(adNetwork, InterstitialAction));
}
void TrackingManager::TrackClickInterstitialAd(const std::string& adNetwork) {
    logEvent(E::CLICK_INTERSTITIAL_AD, networkParameters(adNetwork, InterstitialAction));
}
void TrackingManager::TrackShowRewardedAd(const std::string& adNetwork) {
    logEvent(E::SHOW_REWARDED_AD, networkParameters(adNetwork, RewardedAdAction));
}
void TrackingManager::TrackCloseRewardedAd(const std::string& adNetwork) {
    logEvent(E::CLOSE_REWARDED_AD, networkParameters(adNetwork, RewardedAdAction));
}
void TrackingManager::TrackCompleteRewardedAd(const std::string& adNetwork) {
    logEvent(E::COMPLETE_REWARDED_AD, networkParameters(adNetwork, RewardedAdAction));
}

// The memory is shared by banners, interstitials and rewarded ads. After "GADMAdapterUnity" an
// empty name gives "UnityAds", whichever kind of ad reported it.
std::string TrackingManager::getAdNetworkName(const std::string& adNetwork) {
    if (adNetwork.empty()) return CurrentAdNetwork;
    static const std::map<std::string, std::string> networks = {
        {"GADMAdapterGoogleAdMobAds", "Google"}, {"GADMAdapterVungleInterstitial", "Vungle"},
        {"GADMAdapterApplovin", "Applovin"},     {"GADMAdapterUnity", "UnityAds"},
        {"GADMAdapterFacebook", "Facebook"},     {"GADMAdapterChartboost", "Chartboost"},
    };
    auto it = networks.find(adNetwork);
    // An adapter missing from the table is reported, and remembered, under its own class name.
    CurrentAdNetwork = it != networks.end() ? it->second : adNetwork;
    return CurrentAdNetwork;
}

// 0 to 30 seconds give 0.5, 31 to 59 give 1.0, and 60 starts the next minute with 1.5. For 95
// seconds q is 1 and r is 35, so the result is 2.0.
float TrackingManager::getMinuteRange(int seconds) {
    const int q = seconds / 60, r = seconds % 60;
    return static_cast<float>(q) + (r < 31 ? 0.5f : 1.0f);
}

// Integer division drops the last digit: 0 to 9 give 0, and 47 gives 4.
int TrackingManager::getScoreRange(int score) {
    return score / 10;
}

// Works on its own copy, so the caller's string stays as it was. Only spaces are replaced, one
// underscore for each: "a  b" becomes "a__b".
std::string TrackingManager::makeStandardString(std::string str) {
    std::replace(str.begin(), str.end(), ' ', '_');
    return str;
}

} // namespace Analytics
