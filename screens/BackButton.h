#pragma once

namespace Screens {

// A screen or dialog that reacts to the phone's back button.
class BackHandler {
public:
    virtual ~BackHandler() = default;
    virtual void onBackPressed() = 0;
};

// The phone's back button (Escape on the desktop). A stand-in SDK's panel over the app takes it
// first (Sdk::Overlay). Then the front-most dialog takes it when it is a
// BackHandler (one with a close or resume button); any other open dialog swallows it, so the
// screen under a level complete dialog is not paused. With no dialog open the current screen
// takes it when it is a BackHandler. Nothing happens during a scene change.
class BackButton {
public:
    static void Press();
};

} // namespace Screens
