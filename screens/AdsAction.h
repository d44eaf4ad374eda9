#pragma once

namespace C {

// What a screen or dialog does once an interstitial it showed has closed.
enum class AdsAction { None = 0, OpenGame = 1, NextLevel = 2, GoHome = 3 };

} // namespace C
