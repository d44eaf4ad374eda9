// Which of the program's functions run before its first frame, found by playing the instrumented
// program (wasm-split --instrument, emcc -sSPLIT_MODULE) in Debian's headless Chromium: a fresh
// visit at a phone's viewport, a returning one with a stage completed, a fresh one on a wide
// screen. Each visit's profile is written the moment the first frame is drawn; wasm-split merges
// them into one, from which the build splits the program (web/CMakeLists.txt).
//   node web/profile-start.mjs PROFILE PROGRAM_DIR WEB_DIR LATER_DIR
// PROGRAM_DIR holds the instrumented zorvanta.{js,wasm,data}, WEB_DIR the page, LATER_DIR
// later.{data,json}. The page's files are answered from there by the browser's own request
// interception, with an empty module for the part split out (there is none yet).
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { launch, makeProfile, phone } from '../tests/web/browser.mjs';
import { Player } from '../tests/web/player.mjs';

const [output, programDir, webDir, laterDir] = process.argv.slice(2);
if (!laterDir) {
  console.error('usage: profile-start.mjs PROFILE PROGRAM_DIR WEB_DIR LATER_DIR');
  process.exit(2);
}

const origin = 'http://127.0.0.1:9/';
const emptyModule = Buffer.from([0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00]);
const served = {
  '': [webDir, 'index.html'],
  'index.html': [webDir, 'index.html'],
  'page.js': [webDir, 'page.js'],
  'platform.js': [webDir, 'platform.js'],
  'zorvanta.js': [programDir, 'zorvanta.js'],
  'zorvanta.wasm': [programDir, 'zorvanta.wasm'],
  'zorvanta.data': [programDir, 'zorvanta.data'],
  'later.data': [laterDir, 'later.data'],
  'later.json': [laterDir, 'later.json'],
};
const types = { html: 'text/html', js: 'text/javascript', wasm: 'application/wasm', json: 'application/json' };

function answer(request) {
  const name = new URL(request.url()).pathname.slice(1);
  if (name === 'zorvanta.deferred.wasm') return request.respond({ status: 200, contentType: types.wasm, body: emptyModule });
  const file = served[name];
  if (!file) return request.respond({ status: 404, contentType: 'text/plain', body: 'not served' });
  const extension = path.extname(file[1]).slice(1);
  return request.respond({
    status: 200,
    contentType: types[extension] || 'application/octet-stream',
    body: readFileSync(path.join(...file)),
  });
}

// Installed before the page's scripts: the profile is taken once the program has drawn its first
// frame and its main has returned (what it runs on the way out, before the rest is in, counts),
// before anything else of the program runs.
function takeProfileAtFirstFrame() {
  let module;
  const take = () => {
    const exports = module.asm;
    const memory = Object.values(exports).find((v) => v instanceof WebAssembly.Memory);
    const size = exports.__write_profile(0, 0);
    const at = module._malloc(size);
    exports.__write_profile(at, size);
    window.zorvantaProfile = Array.from(new Uint8Array(memory.buffer, at, size));
    module._free(at);
  };
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: () => module,
    set: (value) => {
      module = value;
      const started = value.zorvantaPage.started;
      value.zorvantaPage.started = function () {
        queueMicrotask(take);
        return started.apply(this, arguments);
      };
    },
  });
}

// No service worker, manifest or icons are answered: the page's own complaints of them are not
// logged, its errors are.
async function visitPage(context, viewport) {
  const page = await context.newPage();
  await page.setViewport(viewport);
  page.on('pageerror', (error) => console.error('page error: ' + error.message));
  await page.setRequestInterception(true);
  page.on('request', answer);
  await page.evaluateOnNewDocument(takeProfileAtFirstFrame);
  return page;
}

async function profileOf(page, file) {
  await page.waitForFunction(() => window.zorvantaProfile, { timeout: 60000 });
  writeFileSync(file, Buffer.from(await page.evaluate(() => window.zorvantaProfile)));
  return file;
}

const folder = makeProfile();
const browser = await launch(folder);
try {
  const profiles = [];
  const part = (name) => path.join(folder.folder, name + '.prof');

  const first = await browser.createBrowserContext();
  const page = await visitPage(first, phone);
  await page.goto(origin);
  profiles.push(await profileOf(page, part('fresh')));
  const player = new Player(page);
  await player.settle('Home', (s) => s.scene === 'Home');
  await player.tapButton('PlayBt');
  await player.completeStage('Beginner_1_1');
  await page.evaluate(() => window.zorvanta.settled());
  await page.reload();
  profiles.push(await profileOf(page, part('returning')));
  await first.close();

  const wide = await browser.createBrowserContext();
  const widePage = await visitPage(wide, { ...phone, width: phone.height, height: phone.width });
  await widePage.goto(origin);
  profiles.push(await profileOf(widePage, part('wide')));
  await wide.close();

  execFileSync('wasm-split', ['--merge-profiles', ...profiles, '-o', output], { stdio: 'inherit' });
} finally {
  await browser.close();
  folder.remove();
}
