#pragma once

namespace Sdk::Admob {

// A banner size in density-independent pixels, or the smart banner (the screen's full width,
// a height the SDK picks from the screen's height).
struct AdSize {
    int width = 320;
    int height = 50;
    bool smart = false;

    static constexpr AdSize Banner() { return {320, 50}; }
    static constexpr AdSize MediumRectangle() { return {300, 250}; }
    static constexpr AdSize IABBanner() { return {468, 60}; }
    static constexpr AdSize Leaderboard() { return {728, 90}; }
    static constexpr AdSize SmartBanner() { return {0, 0, true}; }

    bool operator==(const AdSize&) const = default;
};

} // namespace Sdk::Admob
