// The game's data folder in the browser: /data is a memory file system with the page's
// IndexedDB behind it (emscripten's IDBFS, one record a file). Its database is opened while
// the program is still downloading and compiling, so the program waits for it no longer than it
// must. After that each file the game writes, appends to or sets aside is put into IndexedDB at
// once, in a transaction committed in the same moment, so that a tab closed right after a
// completion keeps it; going to the background or away copies the whole folder as well.
//
// Included into the module's own code (emcc --pre-js), where FS and IDBFS are in scope.
Module.zorvantaStorage = (function () {
  var folder = '/data';
  var loaded = false;
  var pending = 0; // transactions and copies not landed yet
  var failed = false;
  var waiters = [];

  function started() {
    ++pending;
  }
  function landed(error) {
    if (error) {
      failed = true;
      console.error('zorvanta: cannot keep the data folder in IndexedDB: ' + error);
    }
    if (--pending > 0) return;
    var done = waiters;
    var ok = !failed;
    waiters = [];
    failed = false;
    done.forEach(function (resolve) { resolve(ok); });
  }

  // The files as they now are, or their absence, in one committed transaction.
  function put(paths) {
    IDBFS.getDB(folder, function (error, db) {
      if (error) return landed(error);
      var transaction;
      try {
        transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
      } catch (e) {
        return landed(e);
      }
      var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
      transaction.oncomplete = function () { landed(null); };
      transaction.onabort = function () { landed(transaction.error || 'the transaction was aborted'); };
      paths.forEach(function (path) {
        IDBFS.loadLocalEntry(path, function (gone, entry) {
          if (gone) store.delete(path);
          else store.put(entry, path);
        });
      });
      if (transaction.commit) transaction.commit();
    });
  }

  return {
    // Before the program runs: what IndexedDB keeps, into the folder. When that fails the game
    // plays without keeping anything, and never writes over what IndexedDB holds. The database
    // is opened while the program compiles, and read once its memory exists: the file system
    // cannot take a file before that.
    load: function () {
      FS.mkdir(folder);
      FS.mount(IDBFS, {}, folder);
      addRunDependency('zorvanta-storage-open');
      IDBFS.getDB(folder, function () {
        removeRunDependency('zorvanta-storage-open');
      });
      addOnPreRun(function () {
        addRunDependency('zorvanta-storage');
        FS.syncfs(true, function (error) {
          if (error) console.error('zorvanta: cannot read the data folder from IndexedDB: ' + error);
          loaded = !error;
          removeRunDependency('zorvanta-storage');
        });
      });
    },
    // A file of the folder was written, appended to, set aside or removed.
    written: function (path) {
      if (!loaded || path.indexOf(folder + '/') !== 0) return;
      started();
      put([path]);
    },
    // The whole folder (the page going to the background or away).
    sync: function () {
      if (!loaded) return;
      started();
      FS.syncfs(false, landed);
    },
    // Resolves once everything asked for so far has landed: true, or false if anything failed.
    settled: function () {
      if (!loaded) return Promise.resolve(false);
      if (pending === 0) return Promise.resolve(true);
      return new Promise(function (resolve) { waiters.push(resolve); });
    },
  };
})();

// At the end of the module's own script, where the file system is there but the program is not
// yet: preRun would wait for the program to compile first.
Module.preInit = [].concat(Module.preInit || [], [function () { Module.zorvantaStorage.load(); }]);
