// The WebGL context the game draws with, asked for as the game needs it, whatever SDL's own
// defaults ask of emscripten's EGL:
//   - The game draws a frame only where it changed, into the canvas itself: WebGL must keep the
//     canvas's pixels from one shown frame to the next (engine/backend/sdl/web/SdlWindowPicture.cpp).
//   - SDL's renderer draws with WebGL 1's own calls alone, so none of the browser's extensions
//     is switched on: emscripten would otherwise ask for each of them in turn as the context is
//     made, a quarter of the time the context takes to make.
//   - A 2D renderer draws with no depth or stencil buffer, so the canvas gets neither: SDL asks
//     for a depth buffer by default, a screen's worth of memory made before the first frame.
//
// Included into the module's own code (emcc --pre-js), where emscripten's GL is in scope.
Module.preRun = (Module.preRun || []).concat([function () {
  var create = GL.createContext;
  GL.createContext = function (canvas, attributes) {
    return create.call(GL, canvas, Object.assign({}, attributes, {
      preserveDrawingBuffer: true,
      enableExtensionsByDefault: false,
      depth: false,
      stencil: false,
    }));
  };
}]);
