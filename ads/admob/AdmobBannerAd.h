#pragma once

#include "ads/IAdBanner.h"
#include "ads/admob/AdmobCallbacks.h"
#include "sdk/admob/AdSize.h"

#include <memory>

namespace Sdk::Admob {
class BannerView;
}

namespace Ads {

// An AdMob banner. Its custom size spans the screen less the x padding on each side; its
// custom place puts it the y padding above the bottom edge (both paddings are preferences, in
// screen pixels, held to the screen).
class AdmobBannerAd : public IAdBanner {
public:
    // The screen in pixels and its density in dots per inch.
    struct Screen {
        float width = 0, height = 0, dpi = 160;
        static Screen Current();
    };
    // A place in density-independent pixels from the top-left corner.
    struct Place {
        int x = 0, y = 0;
        bool operator==(const Place&) const = default;
    };

    AdmobBannerAd();
    ~AdmobBannerAd() override;
    IAdType adType() const override { return IAdType::Admob; }
    void Create(const std::string& adUnitId, IAdSize adSize, IAdPosition position,
                const std::string& secretKey, AdCallback onLoaded, AdCallback onFailedToLoad,
                AdCallback onAdLeavingApp) override;
    void Load(const IAdRequest& request) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    Sdk::Admob::BannerView* View() const { return banner.get(); }

    // Halves round to even throughout.
    static Sdk::Admob::AdSize calculateAdSize(int paddingX, const Screen& screen);
    static int calculateBannerHeightInPixels(const Sdk::Admob::AdSize& size, const Screen& screen);
    static int calculateSmartBannerHeight(const Screen& screen);
    static Place customPlace(const Sdk::Admob::AdSize& size, int paddingX, int paddingY,
                             const Screen& screen);
    // The SDK size for a size of ours.
    static Sdk::Admob::AdSize sdkSize(IAdSize adSize, int paddingX, const Screen& screen);

private:
    std::unique_ptr<Sdk::Admob::BannerView> banner;
    std::shared_ptr<AdmobCallbacks> _callbacks = std::make_shared<AdmobCallbacks>();
};

} // namespace Ads
