#include "sdk/android/Toast.h"

#include "engine/Handle.h"
#include "engine/Node.h"
#include "engine/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "sdk/overlay/Overlay.h"
#include "sdk/overlay/OverlayPanel.h"

#include <algorithm>

namespace Sdk::Android {

namespace {
Engine::Handle<OverlayPanel>& shownToast() {
    static Engine::Handle<OverlayPanel> toast;
    return toast;
}

Engine::Routine closeToastAfter(OverlayPanel* toast, float seconds) {
    co_await Engine::WaitSeconds{seconds};
    toast->Close();
}

// Letters, not bytes: a dash is one.
float lettersOf(const std::string& text) {
    return static_cast<float>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}
} // namespace

// Just above where a banner sits (the bottom edge without one), kept low and short: a dialog
// reaches within a few pixels of the banner on some window shapes.
void Toast::Show(const std::string& text, float seconds) {
    if (OverlayPanel* old = shownToast().get()) old->Close();
    // Sized by the screen's height, so a wide window still gets a short toast, and wide enough
    // for its letters (each about two fifths of the toast's height, with room at both ends).
    const float w = float(Engine::Screen::width()), h = float(Engine::Screen::height());
    const float height = h * 0.04f;
    const float width = std::min(w * 0.92f, std::max(h * 0.34f, height * (0.4f * lettersOf(text) + 2)));
    OverlayPanel& toast = Overlay::OpenStrip(
        "Toast", Engine::Rect{(w - width) / 2, Overlay::BottomInset() + h * 0.008f, width, height},
        Engine::Color{0, 0, 0, 0});
    toast.node().addComponent<Engine::Ui::CanvasGroup>()->blocksRaycasts = false;
    auto* face =
        Engine::Ui::UiBuilder::fill(toast.Content(), "NoticeFace").node().addComponent<Engine::Ui::Image>();
    face->sprite = Engine::Sprite{"panel:40"};
    face->setColor(Engine::Color{0.12f, 0.12f, 0.14f, 0.92f});
    toast.AddText("NoticeText", text, 40, {0, 0}, {0, 0}, Engine::Color::white())
        .node()
        .getComponent<Engine::Ui::RectTransform>()
        ->stretch();
    toast.StartRoutine(closeToastAfter(&toast, seconds));
    shownToast() = toast.handle<OverlayPanel>();
}

} // namespace Sdk::Android
