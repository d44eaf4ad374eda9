#include "screens/Layouts.h"

#include "engine/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/SortingOrders.h"
#include "screens/LayoutKit.h"
#include "screens/splash/Splash.h"

namespace Screens::Layouts {

Engine::Node* Splash(Engine::Node* parent) {
    // Just above the screens: the home screen is built under it while it shows.
    Engine::Node& root = LayoutKit::canvas(parent, "Splash", Framework::C::SortingOrders::Screen + 1);
    // It shows a look, nothing to touch: taps reach the screen it fades over.
    root.addComponent<Engine::Ui::CanvasGroup>()->blocksRaycasts = false;
    auto& background = LayoutKit::backdrop(root, "Background", LayoutKit::Paper);
    LayoutKit::paint(background, ThemePaint::Role::Background);
    LayoutKit::paint(HomeTitle(root), ThemePaint::Role::Title);
    root.addComponent<Screens::Splash>(background);
    if (!parent) root.keepAcrossScenes();
    return &root;
}

} // namespace Screens::Layouts
