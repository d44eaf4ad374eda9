#pragma once

#include <string>

namespace Services {

// The phone's own features the game calls directly.
class NativeHelper {
public:
    // The share sheet with text as its body, the game's store page as its link and the game's
    // name as its subject.
    static void ShareGameWithText(const std::string& text);
};

} // namespace Services
