#pragma once

#include <string>

namespace C {}

// Constants of the service layer: ad set-up, notifications and the plain preference keys the
// services read and write.
namespace Framework::C {

// Code inside namespace Framework still reaches the game's constant holders (C::Scenes, ...)
// through this name.
using namespace ::C;

// Build settings.
std::string AdmobAppId();
std::string ApplovinSdkKey();
// The store-page link prefix ("SHARE_LINK") followed by the app's package identifier.
std::string StorePageLink();

// The name the game goes by where it is shared.
inline constexpr const char* GameName = "Zorvanta";

inline constexpr const char* androidAdConfigurationPath = "Ads/androidAdConfigurationData";
inline constexpr const char* AdConfigurationKey = "AdConfigurationKey";
inline constexpr const char* LocalNotificationTitle = "Pelmora";
inline constexpr const char* TotalNotificationKey = "total_notification";

// AdsBackfillMode::Backfill.
inline constexpr int DefaultAdsBackfillMode = 1;

inline constexpr const char* Use_Padding_Banner_Key = "use_padding_banner";
inline constexpr const char* Padding_Banner_X_Value_Key = "padding_banner_x_value";
// The capital Y is what stored preferences have always used.
inline constexpr const char* Padding_Banner_Y_Value_Key = "padding_banner_Y_value";
inline constexpr int DefaultPaddingBannerXValue = 15;
inline constexpr int DefaultPaddingBannerYValue = 15;

// Keys of the fetched remote configuration.
inline constexpr const char* Use_Ad_Mediation_Key = "use_ad_mediation_android";
inline constexpr const char* Admob_Banner_Id_Key = "admob_banner_id_android";
inline constexpr const char* Admob_Interstitial_Id_Key = "admob_interstitial_id_android";
inline constexpr const char* Admob_Interstitial_Id_Mediation_Key = "admob_interstitial_id_mediation_android";
inline constexpr const char* Admob_Reward_Id_Key = "admob_reward_id_android";
inline constexpr const char* Admob_Reward_Id_Mediation_Key = "admob_reward_id_mediation_android";
inline constexpr const char* More_Game_Link_Key = "more_game_link_android";
inline constexpr const char* Applovin_Sdk_Key_Key = "applovin_sdk_key_android";
inline constexpr const char* Ads_Backfill_Mode_Key = "ads_backfill_mode_android";
inline constexpr const char* Use_Padding_Banner_Remote_Key = "use_padding_banner_android";
inline constexpr const char* Padding_Banner_X_Value_Remote_Key = "padding_banner_x_value_android";
inline constexpr const char* Padding_Banner_Y_Value_Remote_Key = "padding_banner_y_value_android";

// Plain (unencrypted) preference keys.
struct PlayerPrefKeys {
    static constexpr const char* ApplovinSdkKey = "applovin_sdk_key";
    static constexpr const char* AdsBackfillMode = "ads_backfill_mode";
};

} // namespace Framework::C
