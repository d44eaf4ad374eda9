#pragma once

#include <string>

namespace Sdk::Android {

// Stand-in for the phone's toast: a short line of text low over the screen for a few seconds,
// taking no touches. A second toast replaces the one shown.
class Toast {
public:
    // Needs a running App.
    static void Show(const std::string& text, float seconds);
};

} // namespace Sdk::Android
