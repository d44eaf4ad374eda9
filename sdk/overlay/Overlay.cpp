#include "sdk/overlay/Overlay.h"

#include "engine/Handle.h"
#include "engine/Node.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "sdk/overlay/OverlayPanel.h"

#include <algorithm>
#include <vector>

namespace Sdk {

namespace {

namespace Ui = Engine::Ui::UiBuilder;

struct Open {
    Engine::Handle<OverlayPanel> panel;
    bool fullScreen;
    // A strip's place as fractions of the screen from the bottom-left, as it is anchored: it
    // keeps its share of a resized window.
    Engine::Rect share;
};

// Open panels, oldest first.
std::vector<Open>& panels() {
    static std::vector<Open> open;
    std::erase_if(open, [](const Open& o) {
        const OverlayPanel* p = o.panel.get();
        return !p || p->IsClosing();
    });
    return open;
}

// A root layer of its own, in front of every panel already open, kept across scene changes.
OverlayPanel& openLayer(const std::string& name, bool fullScreen, Engine::Rect share = {}) {
    const auto& open = panels();
    const auto alike = std::count_if(open.begin(), open.end(),
                                     [fullScreen](const Open& o) { return o.fullScreen == fullScreen; });
    const int order =
        Overlay::SortingOrder + (fullScreen ? Overlay::FullScreenOrders : 0) + 10 * static_cast<int>(alike);
    Engine::Node& layer = Ui::canvas(nullptr, name, order).node();
    layer.keepAcrossScenes();
    auto* panel = layer.addComponent<OverlayPanel>();
    panels().push_back({panel->handle<OverlayPanel>(), fullScreen, share});
    return *panel;
}

Engine::Ui::Image& background(Engine::Node& parent, Engine::Color color) {
    auto* image = Ui::fill(parent, "Background").node().addComponent<Engine::Ui::Image>();
    image->setColor(color);
    return *image;
}

} // namespace

OverlayPanel& Overlay::OpenFullScreen(const std::string& name, Engine::Color background) {
    OverlayPanel& panel = openLayer(name, true);
    // The background takes every touch that reaches the layer, so nothing under it sees one.
    Sdk::background(panel.node(), background);
    panel._content = &panel.node();
    return panel;
}

OverlayPanel& Overlay::OpenStrip(const std::string& name, const Engine::Rect& screenRect,
                                 Engine::Color background) {
    // Anchored as fractions of the screen, so it sits on those pixels whatever the canvas scale.
    const float w = static_cast<float>(std::max(1, Engine::Screen::width()));
    const float h = static_cast<float>(std::max(1, Engine::Screen::height()));
    const Engine::Rect share{screenRect.x / w, screenRect.y / h, screenRect.w / w, screenRect.h / h};
    OverlayPanel& panel = openLayer(name, false, share);
    auto& strip = Ui::rect(panel.node(), "Strip");
    strip.anchorMin = {share.x, share.y};
    strip.anchorMax = {share.x + share.w, share.y + share.h};
    strip.sizeDelta = {0, 0};
    Sdk::background(strip.node(), background);
    panel._content = &strip.node();
    return panel;
}

bool Overlay::Back() {
    // Front to back: full-screen panels over strips, the newest first.
    auto open = panels();
    std::stable_partition(open.begin(), open.end(), [](const Open& o) { return !o.fullScreen; });
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        OverlayPanel* panel = it->panel.get();
        if (panel && panel->OnBack) {
            panel->OnBack();
            return true;
        }
        // A full-screen panel that does not answer back still keeps it from the app it covers.
        if (it->fullScreen) return true;
    }
    return false;
}

bool Overlay::IsCovering() {
    const auto& open = panels();
    return std::any_of(open.begin(), open.end(), [](const Open& o) { return o.fullScreen; });
}

float Overlay::BottomInset() {
    float inset = 0;
    for (const Open& o : panels())
        if (!o.fullScreen && o.share.y < 0.5f) inset = std::max(inset, o.share.y + o.share.h);
    return inset * static_cast<float>(Engine::Screen::height());
}

} // namespace Sdk
