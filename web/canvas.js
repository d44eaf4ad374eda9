// The WebGL context the game draws with, asked for as the game needs it:
//   - The game draws a frame only where it changed, into the canvas itself: WebGL must keep the
//     canvas's pixels from one shown frame to the next (engine/backend/sdl/web/SdlWindowPicture.cpp).
//   - SDL's renderer draws with WebGL 1's own calls alone, so none of the browser's extensions
//     is switched on: emscripten would otherwise ask for each of them in turn as the context is
//     made, a quarter of the time the context takes to make.
//
// Included into the module's own code (emcc --pre-js), where emscripten's EGL is in scope.
Module.preRun = (Module.preRun || []).concat([function () {
  EGL.contextAttributes.preserveDrawingBuffer = true;
  EGL.contextAttributes.enableExtensionsByDefault = false;
}]);
