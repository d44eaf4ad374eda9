// The page around the game: starts the program at the window's shape and density, brings the
// page's life (hidden, shown, closing, Back) to the game's own paths, and offers the game's state
// report to page scripts and tests as `window.zorvanta.state()`.
(function () {
  var canvas = document.getElementById('canvas');
  var running = false; // the first frame is drawn
  var whole = false; // and the rest of the program is in
  var begun = null;
  var started = new Promise(function (resolve) { begun = resolve; });

  // The game lays itself out for any shape: the window is the page's whole viewport, in CSS
  // pixels; SDL draws it at the device's pixel density.
  function viewport() {
    var clamp = function (v) { return Math.max(64, Math.min(8192, Math.round(v))); };
    return clamp(window.innerWidth) + 'x' + clamp(window.innerHeight);
  }

  window.Module = {
    canvas: canvas,
    arguments: ['--data-dir', '/data', '--resources', '/resources', '--settings', '/web/Settings.json',
                '--window', viewport()],
    print: function (line) { console.log(line); },
    printErr: function (line) { console.warn(line); },
    zorvantaPage: {
      // The program drew its first frame; what that frame did not need comes now: the rest of
      // the program (deferred.js), then the page's frames begin, and the stages (later.js).
      started: function () {
        running = true;
        window.zorvanta.firstFrameAt = performance.now();
        var program = Module.zorvantaDeferred.fetch().catch(function (error) {
          console.error('zorvanta: the rest of the program could not be fetched: ' + error);
        });
        Module.zorvantaLater.fetch(program);
        program.then(function () {
          whole = true;
          if (document.visibilityState === 'hidden') setBackground(true);
          Module._zorvanta_run_frames();
          begun();
        });
      },
    },
  };

  // Not before the whole program is in: a page going away may not fetch the rest of it
  // (deferred.js), and every file written so far is in IndexedDB already (storage.js). A page
  // hidden by then is told so once it is in. SDL's own listeners would run parts of the program
  // not yet there too: until then these events stop here, before they reach them.
  function setBackground(hidden) {
    if (whole) Module._zorvanta_set_background(hidden ? 1 : 0);
  }
  ['visibilitychange', 'pagehide', 'beforeunload', 'unload', 'blur', 'focusout'].forEach(function (type) {
    window.addEventListener(type, function (event) {
      if (!whole) event.stopImmediatePropagation();
    }, true);
  });

  // Hidden (another tab, the phone's home screen, the tab closing) is the desktop's minimise: the
  // stores are flushed and reminders scheduled; shown again cancels them. The data folder is
  // copied to IndexedDB then too, whatever the game wrote.
  document.addEventListener('visibilitychange', function () {
    var hidden = document.visibilityState === 'hidden';
    setBackground(hidden);
    if (hidden && running) Module.zorvantaStorage.sync();
  });
  window.addEventListener('pagehide', function () {
    setBackground(true);
    if (running) Module.zorvantaStorage.sync();
  });
  window.addEventListener('pageshow', function (event) {
    if (event.persisted && document.visibilityState === 'visible') setBackground(false);
  });

  // The phone's Back is the game's Escape (a dialog closes, a stage pauses): one page of history
  // stands before the game, and each Back that takes it away goes to the game and puts it back,
  // so Back never leaves the page. Browsers skip history added without a touch, so it is added
  // at the first one.
  function standGuard() {
    history.pushState({ zorvanta: 'guard' }, '');
  }
  window.addEventListener('pointerdown', function first() {
    window.removeEventListener('pointerdown', first, true);
    standGuard();
  }, true);
  window.addEventListener('popstate', function () {
    standGuard();
    if (running) Module._zorvanta_back();
  });

  window.zorvanta = {
    // Resolves once the first frame is drawn and the whole program is in.
    started: started,
    // The phone's Back where the page is held by an app (Android's WebView) rather than a tab.
    back: function () {
      if (running) Module._zorvanta_back();
    },
    firstFrameAt: null,
    // The same report as the desktop's script command `state`, rectangles in CSS pixels (none
    // before the page's frames begin).
    state: function () {
      return whole ? JSON.parse(Module.UTF8ToString(Module._zorvanta_state())) : null;
    },
    // Resolves once everything written so far is in IndexedDB (true), or could not be (false).
    settled: function () {
      return running ? Module.zorvantaStorage.settled() : Promise.resolve(false);
    },
  };

  // The offline copy once the page runs: the worker's first install fetches every file of the
  // site, which alongside the program's own download and compiling held back the start.
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    started.then(function () {
      navigator.serviceWorker.register('sw.js').catch(function (e) {
        console.warn('zorvanta: no offline copy: ' + e);
      });
    });
  }
})();
