/*
 * Turns happenings in the game and its ads into named events with typed parameters. The nested
 * structs hold the texts sent as names, keys and values; the Track operations pair them up and
 * pass the result through logEvent to one shared TrackingHelper. All state is static: the helper,
 * the off switch and three public strings, two of which this class only reads and clears, so they
 * must be filled from outside before the ad events that send them. Init has to come before the
 * first event, because the helper refuses events until then.
 */
#pragma once

#include "analytics/Parameters.h"
#include "analytics/ThirdPartyConfig.h"
#include "analytics/TrackingHelper.h"

#include <string>

namespace Analytics {

// The one door to analytics: each operation sends one event with fixed event and parameter
// names to every enabled back-end. Frame thread only: handlers of ad events that arrive on an
// SDK thread must be posted to the frame thread before they call in here.
class TrackingManager {
public:
    // Event names exactly as they are handed to the helper. Two spellings live side by side: upper
    // case with underscores, and joined words such as "LoadBannerSuccess" for the ad events.
    // Changing a text separates new data from what was collected under the old one, whereas
    // renaming a constant changes nothing that is sent.
    struct EventName {
        static constexpr const char* START_LEVEL = "START_LEVEL";
        static constexpr const char* COMPLETE_LEVEL = "COMPLETE_LEVEL";
        static constexpr const char* START_DAILY = "START_DAILY";
        static constexpr const char* COMPLETE_DAILY = "COMPLETE_DAILY";
        static constexpr const char* TUTO_START = "TUTO_START";
        static constexpr const char* TUTO_COMPLETE = "TUTO_COMPLETE";
        static constexpr const char* TUTO_STEP = "TUTO_STEP";
        static constexpr const char* SCREEN_VIEW = "SCREEN_VIEW";
        static constexpr const char* BUTTON_TAP = "BUTTON_TAP";
        static constexpr const char* RATING = "RATING";
        static constexpr const char* PUSH_NOTIFICATION_RESULT = "PUSH_NOTIFICATION_RESULT";
        static constexpr const char* SESSION_START = "SESSION_START";
        static constexpr const char* SESSION_END = "SESSION_END";
        static constexpr const char* GAMEOVER_DETAIL = "GAMEOVER_DETAIL";
        static constexpr const char* OMC_DETAIL = "OMC_DETAIL";
        static constexpr const char* RESOURCE_UPDATE = "RESOURCE_UPDATE";
        static constexpr const char* LOAD_BANNER_SUCCESS = "LoadBannerSuccess";
        static constexpr const char* LOAD_BANNER_FAILED = "LoadBannerFailed";
        static constexpr const char* LOAD_INTERSTITIAL_SUCCESS = "LoadInterstitialSuccess";
        static constexpr const char* LOAD_INTERSTITIAL_FAILED = "LoadInterstitialFailed";
        static constexpr const char* SHOW_INTERSTITIAL = "ShowInterstitial";
        static constexpr const char* CLOSE_INTERSTITIAL = "CloseInterstitial";
        static constexpr const char* LOAD_REWARDED_AD_SUCCESS = "LoadRewardedAdSuccess";
        static constexpr const char* LOAD_REWARDED_AD_FAILED = "LoadRewardedAdFailed";
        static constexpr const char* SHOW_REWARDED_AD = "ShowRewardedAd";
        static constexpr const char* CLOSE_REWARDED_AD = "CloseRewardedAd";
        static constexpr const char* CLICK_BANNER_AD = "ClickBannerAd";
        static constexpr const char* CLICK_INTERSTITIAL_AD = "ClickInterstitialAd";
        static constexpr const char* COMPLETE_REWARDED_AD = "CompleteRewardedAd";
        static constexpr const char* SEND_FEEDBACK_SUCCESS = "SEND_FEEDBACK_SUCCESS";
        static constexpr const char* SEND_FEEDBACK_FAIL = "SEND_FEEDBACK_FAIL";
        static constexpr const char* EARN_HINT = "EARN_HINT";
        static constexpr const char* SPEND_HINT = "SPEND_HINT";
    };

    // Keys of the parameters within an event. AD_NETWORK, ACTION_NAME and SCREEN_NAME have
    // lower-case texts and the others upper-case ones, so use the constants instead of typing a
    // key out: Parameters compares keys exactly and would hold "LEVEL" and "level" as two entries.
    struct EventParam {
        static constexpr const char* CONTENT_ID = "CONTENT_ID";
        static constexpr const char* SCORE = "SCORE";
        static constexpr const char* DURATION = "DURATION";
        static constexpr const char* STEP_INDEX = "STEP_INDEX";
        static constexpr const char* SCREEN_ID = "SCREEN_ID";
        static constexpr const char* BUTTON_ID = "BUTTON_ID";
        static constexpr const char* RATE = "RATE";
        static constexpr const char* RESULT = "RESULT";
        static constexpr const char* FIRST_SS_OF_DAY = "FIRST_SS_OF_DAY";
        static constexpr const char* TIME_OF_DAY = "TIME_OF_DAY";
        static constexpr const char* FLOW = "FLOW";
        static constexpr const char* DURATION_RANGE_MINUTES = "DURATION_RANGE_MINUTES";
        static constexpr const char* ITEM_CATELOGY = "ITEM_CATELOGY";
        static constexpr const char* ITEM_NAME = "ITEM_NAME";
        static constexpr const char* COINS = "COINS";
        static constexpr const char* NEW_BESTSCORE_TRIGGER = "NEW_BESTSCORE_TRIGGER";
        static constexpr const char* SCORE_RANGE = "SCORE_RANGE";
        static constexpr const char* AMOUNT = "AMOUNT";
        static constexpr const char* TRIGGER_SOURCE = "TRIGGER_SOURCE";
        static constexpr const char* IS_ON = "IS_ON";
        static constexpr const char* DAYS_FROM_FIRST_LAUNCH = "DAYS_FROM_FIRST_LAUNCH";
        static constexpr const char* AD_NETWORK = "ad_network";
        static constexpr const char* ACTION_NAME = "action_name";
        static constexpr const char* SCREEN_NAME = "screen_name";
        static constexpr const char* LEVEL = "LEVEL";
        static constexpr const char* DAY = "DAY";
    };

    // Values for TrackTapButton, grouped by where the button sits. The same constant name can
    // recur with another text, as BtHome does: "btn_gameover_home" in GameOver but
    // "btn_pause_home" in Pause. Pick the group with care, since the wrong one still compiles and
    // files the tap under another place.
    struct ButtonName {
        struct Home {
            static constexpr const char* BtPlay = "btn_home_play";
            static constexpr const char* BtDojo = "btn_home_dojo";
            static constexpr const char* BtShop = "btn_home_shop";
            static constexpr const char* BtSetting = "btn_home_setting";
        };
        struct OMC {
            static constexpr const char* BtPayCoin = "btn_omc_paycoin";
            static constexpr const char* BtWatchAds = "btn_omc_watch_ads";
            static constexpr const char* BtClose = "btn_omc_close";
            static constexpr const char* BtSkip = "btn_omc_skip";
        };
        struct GameOver {
            static constexpr const char* BtRetry = "btn_gameover_retry";
            static constexpr const char* BtHome = "btn_gameover_home";
        };
        struct Pause {
            static constexpr const char* BtResume = "btn_pause_resume";
            static constexpr const char* BtHome = "btn_pause_home";
            static constexpr const char* BtRestart = "btn_pause_restart";
            static constexpr const char* BtHelp = "btn_pause_help";
            static constexpr const char* BtControl = "btn_pause_control";
            static constexpr const char* BtMusic = "btn_pause_music";
            static constexpr const char* BtSound = "btn_pause_sound";
        };
        struct Gameplay {
            static constexpr const char* BtPause = "btn_gameplay_pause";
        };
        struct Rating {
            static constexpr const char* BtSubmit = "btn_rating_submit";
            static constexpr const char* BtNotNow = "btn_rating_not_now";
        };
        struct Shop {
            static constexpr const char* BtWatchAds = "btn_shop_watch_ads";
        };
        // The text here starts with "btn_neg_", a short form, so it cannot be derived from the
        // name of the struct.
        struct NotEnoughGold {
            static constexpr const char* BtClose = "btn_neg_close";
        };
    };

    // Values of InterstitialAction and RewardedAdAction.
    struct AdsAction {
        // For InterstitialAction. Two of these are taps on a home button, told apart by the end of
        // the text: "tap_home_pause" and "tap_home_level_complete".
        struct Interstitial {
            static constexpr const char* RestartGameOver = "tap_restart_gameover";
            static constexpr const char* Home = "tap_home_pause";
            static constexpr const char* Replay = "tap_replay_pause";
            static constexpr const char* HomeLevelCompleted = "tap_home_level_complete";
            static constexpr const char* NextLevel = "tap_next_level";
        };
        // For RewardedAdAction. Both action strings are plain std::string, so the compiler does
        // not catch a value from the other group.
        struct RewardedVideo {
            static constexpr const char* Home = "tap_watchads_home";
            static constexpr const char* Gameplay = "tap_watchads_gameplay";
            static constexpr const char* Shop = "tap_watchads_shop";
        };
    };

    // What led to the current interstitial / rewarded video; sent as "action_name".
    static inline std::string InterstitialAction;
    // Read at the moment an event is sent, so it must be set before TrackShowRewardedAd and left
    // alone until the close and the completion are tracked. Sending an event does not clear it: an
    // ad shown without a new value repeats the previous action.
    static inline std::string RewardedAdAction;
    // The last known ad network name.
    static inline std::string CurrentAdNetwork = "Unknown";

    // Once, after the services. With analytics switched off every later call does nothing.
    static void Init(const ThirdPartyConfig& config);
    // Back to the state before Init (tests).
    static void Reset();

    // The name is sent as text even when it looks like a number, so "12" reaches the back-ends as
    // a string.
    static void TrackStartLevel(const std::string& levelName);
    // Uses the same LEVEL key as the start event; pass the same name to both so that they can be
    // matched. Nothing here checks that a start came first.
    static void TrackCompleteLevel(const std::string& levelName);
    // The daily stage of a day ("2027-01-04"), under names of its own: it is no level.
    static void TrackStartDaily(const std::string& day);
    // The day is sent as given under DAY, without being parsed, so its spelling must match the one
    // used for the start.
    static void TrackCompleteDaily(const std::string& day);
    // Meant for the ButtonName values, though any text is accepted and sent unchecked under
    // BUTTON_ID.
    static void TrackTapButton(const std::string& btName);
    // The name travels under SCREEN_ID, not under SCREEN_NAME.
    static void TrackOpenScreen(const std::string& scrName);
    // Sends six parameters from four arguments: score and duration go out both exactly and as a
    // band. The duration must be in seconds, or the minute band comes out wrong.
    static void TrackGameOverDetail(int score, int durationInSeconds, int coin, bool isBreakBestScore);
    // The event name tells earning from spending and the amount is sent unchanged, so pass a
    // positive number to both operations.
    static void TrackEarnHint(int amount, const std::string& source);
    static void TrackSpendHint(int amount, const std::string& source);

    // A name that is not empty also becomes CurrentAdNetwork, which later ad events fall back on.
    static void TrackLoadBannerSuccess(const std::string& adNetwork);
    // Names no network and leaves CurrentAdNetwork as it was, so a failed load does not disturb
    // what later events report.
    static void TrackLoadBannerFailed(const std::string& error);
    static void TrackLoadInterstitialSuccess(const std::string& adNetwork);
    static void TrackLoadInterstitialFailed(const std::string& error);
    // InterstitialAction must be set before this call; the close and click events read it again
    // and report the same cause as long as it is unchanged.
    static void TrackShowInterstitial(const std::string& adNetwork);
    static void TrackCloseInterstitial(const std::string& adNetwork);
    static void TrackLoadRewardedAdSuccess(const std::string& adNetwork);
    static void TrackLoadRewardedAdFailed(const std::string& error);
    static void TrackShowRewardedAd(const std::string& adNetwork);
    static void TrackCloseRewardedAd(const std::string& adNetwork);
    // Carries the network alone, as there is no action string for banners.
    static void TrackClickBannerAd(const std::string& adNetwork);
    static void TrackClickInterstitialAd(const std::string& adNetwork);
    // Separate from TrackCloseRewardedAd: neither sends the other's event, so an ad that is
    // completed and then closed needs both calls.
    static void TrackCompleteRewardedAd(const std::string& adNetwork);

    // A mediation adapter class name as a network name; an empty name keeps the last known one.
    static std::string getAdNetworkName(const std::string& adNetwork);
    // Duration bands of half a minute, each minute split after its 30th second.
    static float getMinuteRange(int seconds);
    // Score bands of ten.
    static int getScoreRange(int score);
    static std::string makeStandardString(std::string str);

private:
    // More than a plain builder: it resolves the name through getAdNetworkName and so can change
    // CurrentAdNetwork.
    static Parameters networkParameters(const std::string& adNetwork);
    static Parameters networkParameters(const std::string& adNetwork, const std::string& action);
    // Every event has to leave through these two overloads. A Track operation that called _helper
    // directly would throw when analytics is switched off.
    static void logEvent(const char* eventName);
    static void logEvent(const char* eventName, const Parameters& parameters);

    // Reset replaces it as a whole, because a TrackingHelper offers no way to remove back-ends or
    // undo its Init.
    static inline TrackingHelper _helper;
    // Not the same as "not initialised yet": true drops events silently, while false before Init
    // lets them through to the helper, which throws std::logic_error.
    static inline bool _switchedOff = false;
};

} // namespace Analytics
