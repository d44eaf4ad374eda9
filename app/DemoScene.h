#pragma once

// A temporary first scene that shows the desktop backend at work (cells and the line, hint
// marks, the moving hand, texts, buttons, icons, sounds) until the game's own start-up scene
// lands; then this file and DemoScene.cpp go.
namespace DemoScene {

void build();

} // namespace DemoScene
