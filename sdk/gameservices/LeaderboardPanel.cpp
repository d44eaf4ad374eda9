/*
 * Builds the leaderboard screen as a full-screen overlay panel and remembers it by handle, so that
 * one is up at a time. Both the close button and back end in the panel's own Close.
 */
#include "sdk/gameservices/LeaderboardPanel.h"

#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "sdk/overlay/Overlay.h"
#include "sdk/overlay/OverlayPanel.h"

#include <string>

namespace Sdk {

namespace {
const Engine::Color ink{0.93f, 0.95f, 1, 1};
const Engine::Color dim{0.62f, 0.68f, 0.8f, 1};

Engine::Handle<OverlayPanel>& shown() {
    static Engine::Handle<OverlayPanel> panel;
    return panel;
}
} // namespace

void LeaderboardPanel::Show(std::int64_t best) {
    // A panel already closing does not count, so the screen can be opened again in the frame it
    // was closed.
    if (const OverlayPanel* open = shown().get(); open && !open->IsClosing()) return;
    OverlayPanel& panel = Overlay::OpenFullScreen("Leaderboard", Engine::Color{0.09f, 0.11f, 0.18f, 1});
    panel.AddText("LeaderboardTitle", Title, 80, {900, 120}, {0, 560}, ink).bold = true;
    panel.AddText("LeaderboardPlayer", "Your best", 48, {900, 80}, {0, 170}, dim);
    panel.AddText("LeaderboardScore", std::to_string(best), 180, {900, 220}, {0, 20}, ink).bold = true;
    panel.AddText("LeaderboardUnit", "stages cleared", 44, {900, 70}, {0, -120}, dim);
    OverlayPanel* self = &panel;
    // The panel owns this callback, so the raw pointer lasts as long as the callback does.
    panel.OnBack = [self] { self->Close(); };
    panel.AddButton("LeaderboardCloseBt", "Close", {420, 130}, {0, -560},
                    Engine::Color{0.27f, 0.45f, 0.9f, 1}, [self] { self->Close(); });
    shown() = panel.handle<OverlayPanel>();
}

} // namespace Sdk
