#include "ads/AdsService.h"

#include "ads/AdFactory.h"
#include "ads/IAdRequest.h"
#include "ads/applovin/ApplovinAdsService.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "framework/C.h"
#include "framework/Settings.h"
#include "sdk/admob/MobileAds.h"

#include <algorithm>

namespace Ads {

using Services::AdConfigurationData;
using Services::AdEventHandler;
using Services::AdsBackfillMode;

namespace {
// A build setting that replaces one id of the shipped configuration, when given.
void overrideFromSetting(std::string& id, const char* key) {
    // Without the setting the id keeps the value read from the configuration.
    if (Framework::Settings::Has(key)) id = Framework::Settings::GetString(key);
}
} // namespace

AdsService::~AdsService() {
    // No callback into this service runs from here on, on any thread.
    endLife();
    // The Add methods also registered these handlers with AppLovin through static calls, so they
    // have to be taken out there as well or they would outlive this service.
    if (_backfillMode != AdsBackfillMode::None) {
        for (const auto& h : OnInterstitialClosedEvent.Handlers())
            ApplovinAdsService::RemoveInterstitialCloseEvent(h);
        for (const auto& h : OnRewardedAdReceivedRewardEvent.Handlers())
            ApplovinAdsService::RemoveRewardedAdReceivedRewardEvent(h);
        for (const auto& h : OnRewardedAdClosedEvent.Handlers())
            ApplovinAdsService::RemoveRewardedAdClosedEvent(h);
    }
    // A service that was never started has configured nothing in the factory, so it leaves the
    // static state alone.
    if (isInited) AdFactory::Reset();
}

// ---- Start-up and configuration

Engine::Routine AdsService::Initialize() {
    if (isInited) co_return;
    start(AdsBackfillMode::None);
    co_await Engine::WaitEndOfFrame{};
}

Engine::Routine AdsService::Initialize(AdsBackfillMode backfillMode) {
    // A second call changes nothing, so the backfill mode of the first start stays in force.
    if (isInited) co_return;
    start(backfillMode);
    co_await Engine::WaitEndOfFrame{};
}

// Puts everything a load needs in place: generators, factory callbacks, then the unit ids. The
// callbacks must be set before the first unit is built, because a unit receives them in Create.
void AdsService::start(AdsBackfillMode backfillMode) {
    _backfillMode = backfillMode;
    Sdk::Admob::MobileAds::Initialize(Framework::C::AdmobAppId());
    _choice.initProportion();
    // The generators are empty until this call; from here on every kind draws AdMob.
    _choice.refreshProportion();
    configureFactory();
    configurationData = GetConfiguration();
    _choice.setAdNetworks(AdNetworkChoice::getDefaultNetworks(configurationData));
    isInited = true;
    if (_backfillMode != AdsBackfillMode::None && !ApplovinAdsService::Instance())
        Engine::Log::error("[Ad] AppLovin is not running; its ads are left out");
}

// A callback held by a unit could otherwise reach a destroyed service. The lambda carries a life
// token, and when that can no longer be locked the call is dropped; otherwise runWhileAlive wraps
// the handler call.
Ads::AdCallback AdsService::guarded(void (AdsService::*handler)(const std::string&)) {
    return [this, life = lifeToken(), handler](const std::string& text) {
        if (const auto token = life.lock()) token->runWhileAlive([&] { (this->*handler)(text); });
    };
}

void AdsService::configureFactory() {
    AdFactory::configureBannerEvents(guarded(&AdsService::onBannerLoaded),
                                     guarded(&AdsService::onBannerFailedToLoad),
                                     guarded(&AdsService::onBannerAdLeaveApp));
    AdFactory::configureInterstitalEvents(
        guarded(&AdsService::onInterstitialLoaded), guarded(&AdsService::onInterstitialFailedToLoad),
        guarded(&AdsService::onInterstitialClosed), guarded(&AdsService::onInterstitialAdLeaveApp),
        guarded(&AdsService::onInterstitialShowing));
    AdFactory::configureRewardedAdEvents(
        guarded(&AdsService::onRewardedAdLoaded), guarded(&AdsService::onRewardedAdFailedToLoad),
        guarded(&AdsService::onRewardedAdClosed), guarded(&AdsService::onRewardedAdReceivedReward),
        guarded(&AdsService::onRewardAdLeaveApp), guarded(&AdsService::onRewardedAdShowing));
}

// Reads the packaged configuration, then lets build settings replace single ids. A failed read is
// logged and not passed on, so the settings still apply to whatever config holds.
AdConfigurationData AdsService::BuiltInConfiguration() {
    AdConfigurationData config;
    const auto text = Engine::Resources::loadText(Framework::C::androidAdConfigurationPath);
    try {
        // Thrown inside the try block so that a missing resource ends in the same log message as
        // an unreadable one.
        if (!text) throw std::invalid_argument("it is missing");
        config.LoadFromJson(*text);
    } catch (const std::exception& e) {
        Engine::Log::error(std::string("[Ad] the built-in configuration ") +
                           Framework::C::androidAdConfigurationPath + " cannot be read: " + e.what());
    }
    overrideFromSetting(config.Admob_Banner_AUID, "AdmobBannerId");
    overrideFromSetting(config.Admob_Interstitial_AUID, "AdmobInterstitialId");
    overrideFromSetting(config.Admob_Rewarded_AUID, "AdmobRewardedId");
    return config;
}

// A configuration saved earlier wins over the built-in one, so new packaged ids have no effect
// while a readable saved copy exists.
AdConfigurationData AdsService::GetConfiguration() {
    const std::string stored = Engine::Preferences::instance().getString(Framework::C::AdConfigurationKey);
    if (!stored.empty()) {
        try {
            // Local to the try block, so nothing from a partly read text reaches the fallback.
            AdConfigurationData config;
            config.LoadFromJson(stored);
            return config;
        } catch (const std::exception&) {
            Engine::Log::error("[Ad] Cannot parse latest configuration data");
        }
    }
    return BuiltInConfiguration();
}

// Replaces the unit ids but not the network weights. Units already built stay as they are; the
// next load asks the factory with the new id, which then no longer matches the kept unit.
void AdsService::UpdateConfiguration(const AdConfigurationData& configData, bool forceSave) {
    configurationData = configData;
    _choice.setAdNetworks(AdNetworkChoice::getDefaultNetworks(configData));
    if (forceSave)
        Engine::Preferences::instance().setString(Framework::C::AdConfigurationKey,
                                                  configData.ToJsonString());
}

// Lays the non-empty ids of data over the stored or built-in configuration and saves the result.
// Data with just a banner id changes that one and keeps the other two; with all three empty,
// nothing is updated or saved.
void AdsService::OnUpdateData(const AdConfigurationData& data) {
    AdConfigurationData config = GetConfiguration();
    bool copied = false;
    for (auto field : {&AdConfigurationData::Admob_Banner_AUID, &AdConfigurationData::Admob_Interstitial_AUID,
                       &AdConfigurationData::Admob_Rewarded_AUID}) {
        if ((data.*field).empty()) continue;
        config.*field = data.*field;
        copied = true;
    }
    if (copied) UpdateConfiguration(config, true);
}

IAdRequest AdsService::createAdRequest() const {
    return IAdRequest::Builder()
        .AddTestDevice("SIMULATOR")
        .AddTestDevice(Framework::Settings::GetString("AdmobTestDeviceId"))
        .Build();
}

// Can be null in the backfill modes too, when AppLovin has no instance, so callers test the
// result.
ApplovinAdsService* AdsService::applovin() const {
    return _backfillMode == AdsBackfillMode::None ? nullptr : ApplovinAdsService::Instance();
}

// Moves follow-up work out of the SDK callback by posting it to the app, wrapped in whileAlive
// because the service may go before the post runs. Without an app the work is dropped.
void AdsService::onFrameThread(void (AdsService::*fn)()) {
    if (!Engine::App::exists()) return;
    Engine::App::get().post(Engine::whileAlive(*this, [fn](AdsService& self) { (self.*fn)(); }));
}

// ---- Banner

void AdsService::SetAutoLoadAndShowBanner(bool autoLoad) {
    // Loads on the change from off to on; repeating true starts no further load.
    if (!autoLoadAndShowBanner && autoLoad) LoadBanner();
    autoLoadAndShowBanner = autoLoad;
}

void AdsService::LoadBanner() {
    if (forceUse()) {
        if (auto* a = applovin()) a->ShowBanner();
        return;
    }
    // A missing preference counts as 1, so the custom size and position are the default.
    if (Engine::Preferences::instance().getInt(Framework::C::Use_Padding_Banner_Key, 1) == 1)
        LoadBanner(IAdSize::Custom, IAdPosition::Custom);
    else
        LoadBanner(IAdSize::SmartBanner, IAdPosition::Bottom);
}

void AdsService::LoadBanner(IAdSize adSize, IAdPosition adPosition) {
    // Hidden before the build, since the factory may destroy this banner or hand the same one
    // back.
    if (bannerAd) bannerAd->Hide();
    const IAdType type = _choice.BannerNetwork();
    bannerAd = AdFactory::BuildBanner(type, _choice.getBannerId(type), adSize, adPosition, true);
    if (bannerAd)
        bannerAd->Load(createAdRequest());
    else
        Engine::Log::error(std::string("Cannot build banner! Seem that ") + NameOf(type) +
                           " doesn't support banner ads");
}

void AdsService::ShowBanner() {
    if (forceUse()) {
        if (auto* a = applovin()) a->ShowBanner();
        return;
    }
    // The AppLovin fill-in is hidden before the AdMob banner appears, so the two do not share the
    // screen.
    if (_isShowingAdsBackfillBanner) {
        _isShowingAdsBackfillBanner = false;
        if (auto* a = applovin()) a->HideBanner();
    }
    if (bannerAd) bannerAd->Show();
}

void AdsService::HideBanner() {
    if (forceUse()) {
        if (auto* a = applovin()) a->HideBanner();
        return;
    }
    if (bannerAd) bannerAd->Hide();
}

void AdsService::onBannerLoaded(const std::string& text) {
    OnBannerLoadedEvent.Raise(text);
    onFrameThread(&AdsService::afterBannerLoaded);
}

// Ends a retry series: the counter returns to 0, so the next failure starts again with the
// shortest wait.
void AdsService::afterBannerLoaded() {
    if (autoLoadAndShowBanner) ShowBanner();
    _loadBannerFailedCounter = 0;
    _isReloadingBanner = false;
    // ShowBanner has already cleared this flag when automatic showing is on, so this branch
    // matters when it is off.
    if (backfill() && _isShowingAdsBackfillBanner) {
        _isShowingAdsBackfillBanner = false;
        if (auto* a = applovin()) a->HideBanner();
    }
}

void AdsService::onBannerFailedToLoad(const std::string& text) {
    OnBannerFailedEvent.Raise(text);
    onFrameThread(&AdsService::afterBannerFailed);
}

// A failed AdMob banner is tried again after a growing wait; in Backfill mode AppLovin's banner
// fills the place meanwhile.
void AdsService::afterBannerFailed() {
    // Must be cleared before ReloadBanner at the end, which returns at once while the flag is set.
    _isReloadingBanner = false;
    if (backfill())
        if (auto* a = applovin(); a && !a->IsShowBanner()) {
            // Remembers that AppLovin stands in for AdMob, so that a later AdMob load or
            // ShowBanner takes its banner down again. A banner AppLovin was already showing is
            // left unmarked.
            _isShowingAdsBackfillBanner = true;
            HideBanner();
            a->ShowBanner();
        }
    ReloadBanner();
}

// Schedules one delayed LoadBanner; the flag keeps a second from being started while one is
// pending.
void AdsService::ReloadBanner() {
    if (_isReloadingBanner || !Engine::App::exists()) return;
    ++_loadBannerFailedCounter;
    _isReloadingBanner = true;
    // Two seconds more per failure in a row, capped at 45: the first waits 2, the second 4, the
    // 22nd 44, and from the 23rd on it is 45.
    const float wait = static_cast<float>(std::min(2 * _loadBannerFailedCounter, 45));
    // The lambda takes its values as parameters because a coroutine copies those into its own
    // frame. Captures would live in the temporary lambda, which is gone before the wait ends.
    Engine::App::get().routines().start(
        [](AdsService* self, float seconds) -> Engine::Routine {
            co_await Engine::WaitSeconds{seconds};
            self->LoadBanner();
        }(this, wait),
        lifeToken());
}

// ---- Interstitial

void AdsService::LoadInterstitial() {
    if (forceUse()) {
        if (auto* a = applovin()) a->LoadInterstitial();
        return;
    }
    const IAdType type = _choice.InterstitialNetwork();
    // Null for a network other than AdMob; then nothing is loaded, and isLoaded reports false.
    interstitialAd = AdFactory::BuildInterstitial(type, _choice.getInterstitialId(type), true);
    if (interstitialAd) interstitialAd->Load(createAdRequest());
}

// AppLovin's flag in ForceUse mode, otherwise the AdMob unit's own state.
template <typename Unit>
bool AdsService::isLoaded(const Unit* unit, bool (ApplovinAdsService::*applovinLoaded)() const) const {
    if (forceUse()) {
        const auto* a = applovin();
        return a && (a->*applovinLoaded)();
    }
    return unit && unit->IsLoaded();
}

// The AdMob unit when it is ready (never in ForceUse mode); otherwise a new AdMob load, and in
// Backfill and ForceUse modes AppLovin's show, which itself loads when it has nothing.
template <typename Unit>
void AdsService::show(Unit* unit, const char* cannotShow, void (AdsService::*load)(),
                      void (ApplovinAdsService::*applovinShow)()) {
    // With no backfill a show request without a ready unit ends in a load, and nothing appears. In
    // Backfill mode the same request loads AdMob for next time and shows AppLovin now.
    if (!forceUse()) {
        if (unit && unit->IsLoaded()) {
            unit->Show();
            return;
        }
        // The load may make the factory replace the unit, so the unit parameter must not be used
        // after it.
        Engine::Log::info(cannotShow);
        (this->*load)();
        if (!backfill()) return;
    }
    if (auto* a = applovin()) (a->*applovinShow)();
}

bool AdsService::IsInterstitialLoaded() {
    return isLoaded(interstitialAd, &ApplovinAdsService::IsInterstitialLoaded);
}

void AdsService::ShowInterstitial() {
    show(interstitialAd, "can not show, now force load interstitial", &AdsService::LoadInterstitial,
         &ApplovinAdsService::ShowInterstitial);
}

// The event goes out first and directly, so handlers run inside the SDK callback; the reload
// follows as a posted task.
void AdsService::onInterstitialClosed(const std::string& text) {
    OnInterstitialClosedEvent.Raise(text);
    onFrameThread(&AdsService::reloadInterstitialIfNone);
}

void AdsService::onInterstitialAdLeaveApp(const std::string& text) {
    OnInterstitialLeaveAppEvent.Raise(text);
    onFrameThread(&AdsService::reloadInterstitialIfNone);
}

// The check runs when the posted task does, so an ad loaded in the meantime is kept.
void AdsService::reloadInterstitialIfNone() {
    if (!IsInterstitialLoaded()) LoadInterstitial();
}

// ---- Rewarded video

void AdsService::LoadRewardedAd() {
    if (forceUse()) {
        if (auto* a = applovin()) a->LoadRewardedAd();
        return;
    }
    const IAdType type = _choice.RewardedNetwork();
    // The old pointer is overwritten in the same statement because the factory may already have
    // freed its unit.
    rewardedAd = AdFactory::BuildRewardedAd(type, _choice.getRewardedId(type), true);
    if (rewardedAd) rewardedAd->Load(createAdRequest());
}

bool AdsService::IsRewardedAdLoaded() {
    return isLoaded(rewardedAd, &ApplovinAdsService::IsRewardedAdLoaded);
}

void AdsService::ShowRewardedAd() {
    show(rewardedAd, "can not show, now force load rewarded ad", &AdsService::LoadRewardedAd,
         &ApplovinAdsService::ShowRewardedAd);
}

// Covers the two kinds shown on demand; banners have their own retry in ReloadBanner.
void AdsService::CheckAndReloadAds() {
    if (!IsInterstitialLoaded()) LoadInterstitial();
    if (!IsRewardedAdLoaded()) LoadRewardedAd();
}

// ---- The three events AppLovin raises too

void AdsService::AddInterstitialCloseEvent(AdEventHandler h) {
    OnInterstitialClosedEvent.Add(h);
    // The mode is read at this moment, so a handler reaches AppLovin only if a backfill mode is
    // already set when it is added. The other two Add methods follow the same rule.
    if (_backfillMode != AdsBackfillMode::None) ApplovinAdsService::AddInterstitialCloseEvent(h);
}
void AdsService::RemoveInterstitialCloseEvent(const AdEventHandler& h) {
    // Taken out of both places, mirroring the Add method; otherwise AppLovin could still call a
    // handler its owner had removed.
    OnInterstitialClosedEvent.Remove(h);
    if (_backfillMode != AdsBackfillMode::None) ApplovinAdsService::RemoveInterstitialCloseEvent(h);
}
void AdsService::AddRewardedAdReceivedRewardEvent(AdEventHandler h) {
    OnRewardedAdReceivedRewardEvent.Add(h);
    if (_backfillMode != AdsBackfillMode::None) ApplovinAdsService::AddRewardedAdReceivedRewardEvent(h);
}
void AdsService::RemoveRewardedAdReceivedRewardEvent(const AdEventHandler& h) {
    OnRewardedAdReceivedRewardEvent.Remove(h);
    if (_backfillMode != AdsBackfillMode::None) ApplovinAdsService::RemoveRewardedAdReceivedRewardEvent(h);
}
void AdsService::AddRewardedAdClosedEvent(AdEventHandler h) {
    OnRewardedAdClosedEvent.Add(h);
    if (_backfillMode != AdsBackfillMode::None) ApplovinAdsService::AddRewardedAdClosedEvent(h);
}
void AdsService::RemoveRewardedAdClosedEvent(const AdEventHandler& h) {
    OnRewardedAdClosedEvent.Remove(h);
    if (_backfillMode != AdsBackfillMode::None) ApplovinAdsService::RemoveRewardedAdClosedEvent(h);
}

} // namespace Ads
