#include "framework/FrameworkLayout.h"

#include "engine/Node.h"
#include "engine/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "framework/DialogManager.h"
#include "framework/FadeTransition.h"
#include "framework/SceneManager.h"
#include "framework/SortingOrders.h"

namespace Framework {

namespace {
using Engine::Node;
using namespace Engine::Ui;

constexpr Engine::Color fadeColor{0.07f, 0.08f, 0.11f, 1};

// A full-screen image that takes every touch that reaches its layer.
Image& cover(Node& parent, const std::string& name, Engine::Color color) {
    auto* image = UiBuilder::fill(parent, name).node().addComponent<Image>();
    image->setColor(color);
    return *image;
}

// A dim layer with a dot circling a faint ring; it blocks touches while shown.
Node& loadingIndicator(Node& parent, const std::string& name, int sortingOrder) {
    Node& layer = UiBuilder::canvas(&parent, name, sortingOrder).node();
    cover(layer, "Dim", Engine::Color{0, 0, 0, 0.55f});
    UiBuilder::image(layer, "Ring", Engine::Sprite{"ring"}, {140, 140},
                     Engine::Color::white().withAlpha(0.25f));
    Node& spinner = UiBuilder::rect(layer, "Spinner", {140, 140}).node();
    UiBuilder::image(spinner, "Dot", Engine::Sprite{"circle"}, {30, 30})
        .node()
        .getComponent<RectTransform>()
        ->anchoredPosition = {0, 62};
    auto spin = Engine::Tweens::sequence(spinner);
    Engine::Tweens::append(*spin, Engine::Tweens::rotate(spinner, -360, 1.0f));
    spin->loops = -1;
    return layer;
}
} // namespace

void FrameworkLayout::Create() {
    using Engine::Node;
    using namespace Engine::Ui;
    Node* scenes = Node::create("SceneManager");
    scenes->keepAcrossScenes();
    Node& fadeLayer = UiBuilder::canvas(scenes, "Fade", C::SortingOrders::Fade).node();
    auto* fade = fadeLayer.addComponent<FadeTransition>(cover(fadeLayer, "Overlay", fadeColor));
    Node& sceneLoading = loadingIndicator(*scenes, "Loading", C::SortingOrders::SceneLoading);
    scenes->addComponent<SceneManager>(*fade, sceneLoading);

    Node* dialogs = Node::create("DialogManager");
    dialogs->keepAcrossScenes();
    // A plain node: each dialog's own canvas is a root layer, drawn in the order it is given.
    Node* dialogRoot = Node::create("Dialogs", dialogs);
    Node& dialogLoading = loadingIndicator(*dialogs, "Loading", C::SortingOrders::DialogLoading);
    dialogs->addComponent<DialogManager>(*dialogRoot, dialogLoading);
}

} // namespace Framework
