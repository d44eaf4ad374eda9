#pragma once

namespace Engine {
class App;
}

namespace Screens {

// Registers the three screens ("Home", "LevelSelect", "Game") with their layouts, the dialog
// templates, the row and effect templates, and the dialog names the dialog manager opens.
void RegisterAll(Engine::App& app);

// Makes the screens' long-lived single instances, the sound manager and the theme controller,
// kept across scene changes; the start-up scene calls it.
void CreateLongLivedObjects();
// The screens' part of the program's start-up scene: the long-lived objects, then the look of
// the start-up screen (the home screen's background and title, until the home screen is in).
void CreateStartupScreen();

} // namespace Screens
