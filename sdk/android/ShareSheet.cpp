#include "sdk/android/ShareSheet.h"

#include "engine/App.h"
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
Engine::Handle<OverlayPanel>& shownNotice() {
    static Engine::Handle<OverlayPanel> notice;
    return notice;
}

Engine::Routine closeAfter(OverlayPanel* notice, float seconds) {
    co_await Engine::WaitSeconds{seconds};
    notice->Close();
}

// A toast just above where a banner sits (the bottom edge without one), kept low and short: the
// dialog the share came from reaches within a few pixels of the banner on some window shapes.
void showNotice() {
    if (OverlayPanel* old = shownNotice().get()) old->Close();
    // Sized by the screen's height, so a wide window still gets a short toast.
    const float w = float(Engine::Screen::width()), h = float(Engine::Screen::height());
    const float width = std::min(w * 0.6f, h * 0.34f), height = h * 0.04f;
    OverlayPanel& notice = Overlay::OpenStrip(
        "ShareNotice", Engine::Rect{(w - width) / 2, Overlay::BottomInset() + h * 0.008f, width, height},
        Engine::Color{0, 0, 0, 0});
    // A toast takes no touches: what it covers for a moment stays usable.
    notice.node().addComponent<Engine::Ui::CanvasGroup>()->blocksRaycasts = false;
    auto* face =
        Engine::Ui::UiBuilder::fill(notice.Content(), "NoticeFace").node().addComponent<Engine::Ui::Image>();
    face->sprite = Engine::Sprite{"panel:40"};
    face->setColor(Engine::Color{0.12f, 0.12f, 0.14f, 0.92f});
    notice.AddText("NoticeText", ShareSheet::NoticeText, 40, {0, 0}, {0, 0}, Engine::Color::white())
        .node()
        .getComponent<Engine::Ui::RectTransform>()
        ->stretch();
    notice.StartRoutine(closeAfter(&notice, ShareSheet::NoticeSeconds));
    shownNotice() = notice.handle<OverlayPanel>();
}
} // namespace

void ShareSheet::Share(const Request& request) {
    Engine::Backend& backend = Engine::App::get().backend();
    if (backend.share(request.Subject, request.Text, request.Url)) return;
    std::string shared = request.Text;
    if (!shared.empty() && !request.Url.empty()) shared += "\n";
    backend.setClipboard(shared + request.Url);
    showNotice();
}

} // namespace Sdk::Android
