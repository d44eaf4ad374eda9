#pragma once

namespace Engine {

// Whether the window shows the program's icon: a desktop's task bar and window switcher do; a
// page's canvas has none to show (the page's icons are its manifest's), so drawing one there only
// holds back the first frame. The platform's own folder decides.
class SdlWindowIcon {
public:
    static bool Shown();
};

} // namespace Engine
