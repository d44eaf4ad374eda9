#include "screens/BackButton.h"

#include "framework/DialogController.h"
#include "framework/DialogManager.h"
#include "framework/SceneController.h"
#include "framework/SceneManager.h"
#include "sdk/overlay/Overlay.h"

namespace Screens {

void BackButton::Press() {
    // An SDK's panel over the app (a test ad, the leaderboard) takes it first.
    if (Sdk::Overlay::Back()) return;
    auto* scenes = Framework::SceneManager::GetInstance();
    if (!scenes || scenes->IsSceneLoading()) return;
    if (auto* dialogs = Framework::DialogManager::GetInstance()) {
        const auto open = dialogs->Dialogs();
        if (!open.empty()) {
            if (auto* handler = dynamic_cast<BackHandler*>(open.back())) handler->onBackPressed();
            return;
        }
    }
    if (auto* handler = dynamic_cast<BackHandler*>(scenes->Current())) handler->onBackPressed();
}

} // namespace Screens
