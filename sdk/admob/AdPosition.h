#pragma once

namespace Sdk::Admob {

// The SDK's standard banner places: centred at the top or the bottom of the screen.
enum class AdPosition { Top = 0, Bottom = 1 };

} // namespace Sdk::Admob
