/*
 * Ties the names of screens and dialogs to the functions that build them. RegisterAll hands
 * builders to the app and to the template store; a screen's builder runs later, when that screen
 * is built, and the dialog names go to the current manager just before it. One table feeds both
 * the templates and the manager, so the two agree on a dialog's path. CreateStartupScreen stands
 * apart from this and builds its objects at once.
 */
#include "screens/ScreensRegistry.h"

#include "engine/App.h"
#include "engine/Handle.h"
#include "engine/Node.h"
#include "engine/script/StateReport.h"
#include "framework/DialogController.h"
#include "framework/DialogManager.h"
#include "framework/Dialogs.h"
#include "framework/Scenes.h"
#include "framework/Template.h"
#include "progress/PreferenceHelper.h"
#include "screens/Layouts.h"
#include "screens/art/ScreenShapes.h"
#include "screens/effects/CelebrationEffect.h"
#include "screens/sound/SoundManager.h"
#include "screens/theme/ThemeController.h"

#include <string>
#include <utility>

namespace Screens {

namespace {

using Builder = Engine::Node* (*)(Engine::Node*);

// A row here gives a dialog both its template and its entry in the manager.
const std::pair<const char*, Builder> dialogLayouts[] = {
    {C::Dialogs::LevelCompleted, &Layouts::LevelComplete},
    {C::Dialogs::Pause, &Layouts::Pause},
    {C::Dialogs::StageNumberSelect, &Layouts::StageNumberSelect},
    {C::Dialogs::Shop, &Layouts::Shop},
    {C::Dialogs::Info, &Layouts::Info},
    {C::Dialogs::YesNo, &Layouts::YesNo},
};

// Template::Add and the manager's Register must get the same path, so both take it from here.
std::string dialogPath(const char* name) {
    return std::string("Dialogs/") + name;
}

// The dialog manager lives in the start-up scene, which is built after the screens are
// registered; each screen gives it the dialog names once when the screen is built.
void mapDialogs() {
    // Remembers which manager has the names: the same one is skipped on later screens, a new one
    // is mapped afresh.
    static Engine::Handle<Framework::DialogManager> mapped;
    auto* manager = Framework::DialogManager::GetInstance();
    // With no manager yet nothing is remembered, so the next screen built tries again.
    if (!manager || manager == mapped.get()) return;
    for (const auto& [name, builder] : dialogLayouts)
        manager->Register(name, dialogPath(name));
    mapped = Engine::handleOf(manager);
}

void registerScreen(Engine::App& app, const char* name, Builder builder,
                    Engine::App::Reads reads = Engine::App::Reads::AnyResource) {
    app.registerScene(
        name,
        [builder] {
            mapDialogs();
            builder(nullptr);
        },
        reads);
}

// What a scripted run's state report adds: the open dialogs (front-most last) and the hints owned.
void reportState() {
    static int reporter = 0;
    // Dropping the reporter of an earlier call keeps a second RegisterAll from leaving two.
    Engine::StateReport::remove(reporter);
    reporter = Engine::StateReport::add([](Engine::Json::Value& state) {
        Engine::Json::Value open = Engine::Json::Value::array();
        // With no manager, "dialogs" is still written, as an empty array.
        if (auto* manager = Framework::DialogManager::GetInstance())
            for (Framework::DialogController* dialog : manager->Dialogs())
                open.push_back(dialog->node().name());
        state["dialogs"] = std::move(open);
        state["hints"] = Progress::PreferenceHelper::HintCount();
    });
}

} // namespace

void RegisterAll(Engine::App& app) {
    ScreenShapes::Register();
    reportState();
    CelebrationEffect::RegisterTemplates();
    for (const auto& [name, builder] : dialogLayouts)
        Framework::Template::Add(dialogPath(name), builder);
    // Home, the first screen, opens before the stages are in.
    registerScreen(app, C::Scenes::Home, &Layouts::Home, Engine::App::Reads::FirstFrameResources);
    registerScreen(app, C::Scenes::LevelSelect, &Layouts::LevelSelect);
    registerScreen(app, C::Scenes::Gameplay, &Layouts::Game);
}

void CreateLongLivedObjects() {
    Engine::Node::create("SoundManager")->addComponent<SoundManager>()->Persistent = true;
    Engine::Node::create("ThemeController")->addComponent<ThemeController>()->Persistent = true;
}

void CreateStartupScreen() {
    CreateLongLivedObjects();
    Layouts::Splash(nullptr);
}

} // namespace Screens
