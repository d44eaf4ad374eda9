/*
 * Answers each call afresh from the app's backend, dropping any fraction of a pixel in the size.
 */
#include "engine/Screen.h"

#include "engine/App.h"

namespace Engine {

int Screen::width() {
    return static_cast<int>(App::get().backend().screenSize().x);
}
int Screen::height() {
    return static_cast<int>(App::get().backend().screenSize().y);
}
float Screen::dpi() {
    return App::get().backend().dpi();
}

} // namespace Engine
