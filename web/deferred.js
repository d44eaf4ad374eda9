// The part of the program its first frame does not run: the build splits the program in two
// (wasm-split, guided by which functions ran before the first frame, web/profile-start.mjs), so
// the page decodes the smaller part alone before that frame. The other part,
// zorvanta.deferred.wasm, is fetched and compiled off the page's thread once the first frame is
// drawn (page.js); its functions then take their places in the program's table, and the page's
// frames begin (FrameLoop). A function of that part called before it is in (a path the first
// frame did not take when the build looked: a stored file of an unusual shape, a touch or a
// resize during the start) stands in the table as a placeholder, which asks for it at once: it is
// then fetched and compiled on the spot, and the call goes on. The placeholders are functions of
// the first part itself (web/placeholders.py), all calling the one loader the page supplies here
// as the program is instantiated.
//
// Included into the module's own code (emcc --pre-js).
Module.zorvantaDeferred = (function () {
  var file = 'zorvanta.deferred.wasm';
  var instance = null;
  var arrival = null;

  function imports() {
    return { primary: Module['asm'] };
  }

  // Once only: a second instance would put its own copies in the table.
  function install(module) {
    if (!instance) instance = new WebAssembly.Instance(module, imports());
  }

  function compiled(response) {
    if (!response.ok) throw new Error(response.url + ': ' + response.status + ' ' + response.statusText);
    // Compiled while it streams in where the server says it is WebAssembly, else once it is in.
    var copy = response.clone();
    return WebAssembly.compileStreaming(response).catch(function () {
      return copy.arrayBuffer().then(function (bytes) { return WebAssembly.compile(bytes); });
    });
  }

  // A synchronous request cannot ask for bytes: the text, one character a byte, is turned back.
  function fetchNow() {
    var request = new XMLHttpRequest();
    request.open('GET', file, false);
    request.overrideMimeType('text/plain; charset=x-user-defined');
    request.send(null);
    if (request.status !== 200) throw new Error(file + ': ' + request.status + ' ' + request.statusText);
    var text = request.responseText;
    var bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) & 0xff;
    return bytes;
  }

  // What every placeholder calls first, given its table slot: the rest now, whatever the cost.
  function now(slot) {
    if (instance) return;
    console.warn('zorvanta: slot ' + slot + ' called before the rest of the program came: fetching it now');
    install(new WebAssembly.Module(fetchNow()));
  }

  return {
    // After the first frame: resolves once the whole program is in.
    fetch: function () {
      if (!arrival) arrival = fetch(file, { credentials: 'same-origin' }).then(compiled).then(install);
      return arrival;
    },
    // The program's first part, compiled while it streams in, its placeholders' loader beside
    // emscripten's imports (under the names web/placeholders.py gives that import): resolves to
    // the module and its instance.
    instantiate: function (info) {
      info.zorvanta = { loadDeferred: now };
      return fetch('zorvanta.wasm', { credentials: 'same-origin' }).then(compiled).then(function (module) {
        return WebAssembly.instantiate(module, info).then(function (first) {
          return { module: module, instance: first };
        });
      });
    },
  };
})();

// emscripten leaves the program's instantiation to the page when it is asked to.
Module.instantiateWasm = function (info, receiveInstance) {
  Module.zorvantaDeferred.instantiate(info).then(function (program) {
    receiveInstance(program.instance, program.module);
  }, function (error) {
    abort('the program could not be started: ' + error);
  });
  return {};
};
