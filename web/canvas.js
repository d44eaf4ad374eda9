// The game draws a frame only where it changed, into the canvas itself: WebGL must keep the
// canvas's pixels from one shown frame to the next (engine/backend/sdl/web/SdlWindowPicture.cpp).
//
// Included into the module's own code (emcc --pre-js), where emscripten's EGL is in scope.
Module.preRun = (Module.preRun || []).concat([function () { EGL.contextAttributes.preserveDrawingBuffer = true; }]);
