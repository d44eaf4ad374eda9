/*
 * Plays the ad SDK's part inside the app: a load waits out a delay, sets a flag in the one Session
 * and sends a marker text to the receiver, and a show uses that flag up and opens a test ad whose
 * callbacks send further markers. The banner differs: its load puts it on screen by itself if it
 * is still wanted. Reports made before a receiver is set are dropped.
 */
#include "sdk/applovin/AppLovin.h"

#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Messages.h"
#include "engine/Screen.h"
#include "sdk/overlay/OverlayPanel.h"
#include "sdk/testads/StandIn.h"
#include "sdk/testads/TestAdScreens.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

namespace Sdk {

namespace {

constexpr const char* Network = "AppLovin";
// The banner, in density-independent pixels.
constexpr float BannerWidthDp = 320, BannerHeightDp = 50;

// A full-screen ad of one kind and the reports the SDK makes about it.
struct FullScreenAd {
    const char* loadedMarker;
    const char* failedMarker;
    const char* displayedMarker;
    const char* displayFailedMarker;
    // The two are independent: a load that fails leaves an ad loaded earlier ready to show.
    bool loaded = false, loading = false;
};

// What the SDK holds for one run of the app; its pending work dies with it.
struct Session : Engine::Lifetime {
    // Ends the lifetime before the fields go, as pending load callbacks hold references to the
    // flags below.
    ~Session() { endLife(); }

    std::string sdkKey;
    std::string receiver;
    FullScreenAd interstitial{"LOADEDINTER", "LOADINTERFAILED", "DISPLAYEDINTER", "INTERDISPLAYFAILED"};
    FullScreenAd rewarded{"LOADEDREWARDED", "LOADREWARDEDFAILED", "DISPLAYEDREWARDED",
                          "REWARDEDDISPLAYFAILED"};
    bool bannerWanted = false, bannerLoading = false;
    Engine::Handle<OverlayPanel> banner;
};

StandIn& runtime() {
    return StandIn::Of("AppLovinStandIn", "Applovin");
}

Session& session() {
    static std::unique_ptr<Session> current;
    static Engine::Handle<StandIn> madeFor;
    StandIn& run = runtime();
    // A different StandIn means a new run, so the key, receiver and flags all start afresh; don't
    // hold the returned reference across runs.
    if (!current || madeFor.get() != &run) {
        current = std::make_unique<Session>();
        madeFor = run.handle<StandIn>();
    }
    return *current;
}

// A report as the SDK words it: the marker among other characters.
void report(const std::string& marker) {
    const Session& s = session();
    if (s.receiver.empty()) return;
    Engine::Messages::Send(s.receiver, AppLovin::EventMethod,
                           "AppLovin SDK event: " + marker + " (placement: default)");
}

// After the load latency, onLoaded or the failure marker.
void load(bool& loading, const char* failedMarker, std::function<void()> onLoaded) {
    // A request during a pending load is dropped without a report of its own.
    if (loading) return;
    loading = true;
    StandIn& run = runtime();
    // Whether the load fills is settled at the request, not when the delay ends.
    const bool fills = run.NextLoadFills();
    run.Later().after(run.Behaviour().loadSeconds, session().lifeToken(),
                      [&loading, fills, failedMarker, onLoaded = std::move(onLoaded)] {
                          // Cleared ahead of the report, so a new load asked for in answer to it
                          // is not dropped.
                          loading = false;
                          if (fills)
                              onLoaded();
                          else
                              report(failedMarker);
                      });
}

void reportClosed(const char* marker) {
    if (runtime().Behaviour().reportsClose) report(marker);
}

// Loads an ad of the kind (the one loaded, if any, is replaced).
void loadAd(FullScreenAd& ad) {
    load(ad.loading, ad.failedMarker, [&ad] {
        ad.loaded = true;
        report(ad.loadedMarker);
    });
}

// Uses up the loaded ad for a show, or reports that there was none.
bool takeForShow(FullScreenAd& ad) {
    report(ad.loaded ? ad.displayedMarker : ad.displayFailedMarker);
    // One load serves one show: the old value is returned while the flag is cleared.
    return std::exchange(ad.loaded, false);
}

void showBanner() {
    Session& s = session();
    // HideAd may have come during the load, in which case nothing is shown or reported.
    if (!s.bannerWanted || s.banner) return;
    // At 160 dpi a density-independent pixel is one pixel. At 480 dpi the scale is 3, so the
    // banner is 960 x 150 pixels, and on a screen 1080 pixels wide x is 60.
    const float scale = Engine::Screen::dpi() / 160.f;
    const float w = BannerWidthDp * scale, h = BannerHeightDp * scale;
    const Engine::Rect rect{(static_cast<float>(Engine::Screen::width()) - w) / 2, 0, w, h};
    s.banner = TestAdScreens::ShowBanner(Network, rect, [] { report("CLICKED"); }).handle<OverlayPanel>();
    report("DISPLAYEDBANNER");
}

bool isSdkKey(const std::string& key) {
    return key.size() == 86 &&
           std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

} // namespace

void AppLovin::SetSdkKey(const std::string& sdkKey) {
    if (!isSdkKey(sdkKey))
        Engine::Log::error("AppLovin: the SDK key is not 86 letters, digits or underscores");
    // Kept even when malformed; the check above only logs.
    session().sdkKey = sdkKey;
}

const std::string& AppLovin::SdkKey() {
    return session().sdkKey;
}

void AppLovin::InitializeSdk() {
    runtime();
}

void AppLovin::SetTestAdsEnabled(const std::string& enabled) {
    if (enabled != "true") Engine::Log::error("AppLovin: only test ads are served here");
}

void AppLovin::SetUnityAdListener(const std::string& receiverName) {
    session().receiver = receiverName;
}

void AppLovin::ShowAd(float x, float y) {
    if (x != HorizontalCenter || y != Bottom)
        Engine::Log::error("AppLovin: the banner shows centred at the bottom");
    Session& s = session();
    // Wanted from the first call until HideAd, so repeats in between start nothing.
    if (s.bannerWanted) return;
    s.bannerWanted = true;
    load(s.bannerLoading, "LOADBANNERFAILED", showBanner);
}

void AppLovin::HideAd() {
    Session& s = session();
    // Cleared even with no banner up, so a load still pending ends without showing one.
    s.bannerWanted = false;
    if (!s.banner) return;
    s.banner->Close();
    s.banner = {};
    report("HIDDENBANNER");
}

void AppLovin::PreloadInterstitial() {
    loadAd(session().interstitial);
}

void AppLovin::ShowInterstitial() {
    if (!takeForShow(session().interstitial)) return;
    TestAdScreens::ShowInterstitial(
        Network, [] { report("CLICKED"); }, [] { reportClosed("HIDDENINTER"); });
}

void AppLovin::LoadRewardedInterstitial() {
    loadAd(session().rewarded);
}

void AppLovin::ShowRewardedInterstitial() {
    if (!takeForShow(session().rewarded)) return;
    // Both callbacks share this flag, so it has to outlive the call.
    auto rewarded = std::make_shared<bool>(false);
    TestAdScreens::ShowRewardedVideo(
        Network,
        [rewarded] {
            *rewarded = true;
            report("REWARDAPPROVEDINFO");
        },
        [rewarded] {
            // The early-close report does not depend on the reportsClose setting and goes out
            // before the hidden one.
            if (!*rewarded) report("USERCLOSEDEARLY");
            reportClosed("HIDDENREWARDED");
        });
}

} // namespace Sdk
