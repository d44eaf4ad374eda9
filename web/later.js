// The resources the first frame does not need: the stages, two thousand small files whose
// unpacking alone would hold back the first frame, and the fallback face for letters the game's
// faces lack (no text of the game's own), whose download alone would, come in a package of their
// own (later.data, its table of contents later.json, both made by emscripten's file packager)
// that the page fetches once the first frame is drawn (page.js). They are unpacked into the same
// resource folder; until then the game's scene loads wait, and a text that needs the fallback
// keeps its own face (engine/platform/web/LaterResources.cpp). Once they are in (or could not be
// had), the program draws a frame, in which such a text is laid again. The service worker keeps
// both files, so this works offline as well.
//
// Included into the module's own code (emcc --pre-js), where FS is in scope.
Module.zorvantaLater = (function () {
  var arriving = true;

  function get(file, read) {
    return fetch(file, { credentials: 'same-origin' }).then(function (response) {
      if (!response.ok) throw new Error(file + ': ' + response.status + ' ' + response.statusText);
      return read(response);
    });
  }

  // Each folder made once: making one walks its whole path, which for every one of two thousand
  // files would cost more than the files themselves.
  function unpack(contents, bytes) {
    var data = new Uint8Array(bytes);
    var made = {};
    contents.files.forEach(function (file) {
      var folder = file.filename.slice(0, file.filename.lastIndexOf('/'));
      if (!made[folder]) FS.mkdirTree(folder);
      made[folder] = true;
      FS.createDataFile(file.filename, null, data.subarray(file.start, file.end), true, false, true);
    });
  }

  return {
    arriving: function () { return arriving; },
    // Once, after the first frame. A package that cannot be had is reported; the game then
    // finds those resources missing and says so where it needs one. The program hears of it
    // once `program` has settled: it is whole then (deferred.js).
    fetch: function (program) {
      Promise.all([get('later.json', function (r) { return r.json(); }),
                   get('later.data', function (r) { return r.arrayBuffer(); })])
        .then(function (parts) { unpack(parts[0], parts[1]); })
        .catch(function (error) {
          console.error('zorvanta: the stages and the fallback face could not be fetched: ' + error);
        })
        .then(function () {
          arriving = false;
          return program;
        })
        .then(function () {
          Module._zorvanta_resources_arrived();
        });
    },
  };
})();
