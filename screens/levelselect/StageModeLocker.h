#pragma once

#include "engine/Component.h"
#include "progress/StageMode.h"

namespace Screens {

class XText;

// The panel over a mode that has not been released yet; it catches the taps on its levels.
class StageModeLocker : public Engine::Component {
public:
    XText* Content = nullptr;

    void SelectStageMode(Progress::StageMode mode);

private:
    void setLock(bool isLock);
};

} // namespace Screens
