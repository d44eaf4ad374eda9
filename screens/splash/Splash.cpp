/*
 * Polls until a screen is current and no scene is loading, then starts a single delayed fade whose
 * end destroys the node.
 */
#include "screens/splash/Splash.h"

#include "engine/Node.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/SceneManager.h"

namespace Screens {

void Splash::update() {
    if (_fading) return;
    const auto* scenes = Framework::SceneManager::GetInstance();
    if (!scenes || !scenes->Current() || scenes->IsSceneLoading()) return;
    // Keeps later updates from starting a second fade.
    _fading = true;
    auto fade = Engine::Tweens::fade(_background, _background.node(), 0, FadeSeconds);
    fade->delay = HoldSeconds;
    fade->onComplete = [self = handle<Splash>()] {
        if (Splash* splash = self.get()) splash->node().destroy();
    };
}

} // namespace Screens
