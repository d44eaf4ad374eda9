// The browser build's figures, side by side in one run, in Debian's headless Chromium at a
// phone's viewport (tests/web/browser.mjs):
//   - what the first visit downloads, compressed as a server would send it (gzip -9, brotli);
//   - navigation to the first frame drawn, against the smallest SDL2 page built the same way
//     (bench/web/minimal.cpp) and that page with the game's WebGL context (web/canvas.js), each
//     the median of fresh visits taken in turn, and on the way there to the program's
//     WebAssembly instance made and to its `main` begun;
//   - the main thread's busy share on the still Home screen (and on the still minimal page).
//   node bench/web/bench-web.mjs SITE MINIMAL_SITE [VISITS]
import { readdirSync, readFileSync, statSync } from 'node:fs';
import path from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { launch, makeProfile, phonePage, serve } from '../../tests/web/browser.mjs';

const [site, minimalSite, visitsArg] = process.argv.slice(2);
if (!site || !minimalSite) {
  console.error('usage: bench-web.mjs SITE MINIMAL_SITE [VISITS]');
  process.exit(2);
}
const visits = Number(visitsArg || 5);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const megabytes = (bytes) => (bytes / 1e6).toFixed(2) + ' MB';

function files(folder, prefix = '') {
  return readdirSync(folder).flatMap((name) => {
    const full = path.join(folder, name);
    return statSync(full).isDirectory() ? files(full, prefix + name + '/') : [[prefix + name, full]];
  });
}

function transferSizes() {
  const rows = files(site).map(([name, full]) => {
    const content = readFileSync(full);
    return {
      name,
      raw: content.length,
      gzip: gzipSync(content, { level: 9 }).length,
      brotli: brotliCompressSync(content, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length,
    };
  });
  const total = rows.reduce((sum, r) => ({ raw: sum.raw + r.raw, gzip: sum.gzip + r.gzip, brotli: sum.brotli + r.brotli }),
    { raw: 0, gzip: 0, brotli: 0 });
  return { rows, total };
}

// Installed before the page's scripts: when the first WebAssembly instance is made (the program's:
// its instantiation's promise settles) and when the program's `main` begins (emscripten's
// onRuntimeInitialized comes just before it), in the page's `zorvantaStart`.
function watchStart() {
  const start = (window.zorvantaStart = { instance: null, main: null });
  const made = (result) => {
    start.instance = start.instance || performance.now();
    return result;
  };
  for (const name of ['instantiate', 'instantiateStreaming']) {
    const instantiate = WebAssembly[name];
    WebAssembly[name] = (...args) => instantiate.apply(WebAssembly, args).then(made);
  }
  let module;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: () => module,
    set: (value) => {
      module = value;
      const initialized = value.onRuntimeInitialized;
      value.onRuntimeInitialized = function () {
        start.main = performance.now();
        if (initialized) initialized.apply(this, arguments);
      };
    },
  });
}

// A fresh visit (a new profile: nothing cached, no service worker yet): milliseconds from the
// navigation's start to the program's instance, to its `main` and to the first frame the program
// reports drawn, and the site's files the page asked for before it. For the game, also to the
// first frame that shows Home and the first whose PLAY button is enabled (looked at every display
// refresh once the page runs); the visit ends there, so nothing of it goes on beside the next.
async function firstFrame(browser, url, game = false) {
  const context = await browser.createBrowserContext();
  const page = await phonePage(context);
  await page.evaluateOnNewDocument(watchStart);
  await page.goto(url);
  await page.waitForFunction(() => window.zorvanta && window.zorvanta.firstFrameAt, { timeout: 60000 });
  const visit = await page.evaluate(() => {
    const at = window.zorvanta.firstFrameAt;
    const before = performance.getEntriesByType('resource').filter((r) => r.startTime < at);
    return { at, ...window.zorvantaStart, before: ['index.html', ...before.map((r) => new URL(r.name).pathname.slice(1))] };
  });
  if (game) {
    Object.assign(visit, await page.evaluate(homeReached));
    // A context closed while its service worker installs leaves the browser unable to make the next.
    await page.evaluate(() => navigator.serviceWorker.ready);
  }
  await context.close();
  return visit;
}

async function homeReached() {
  await window.zorvanta.started;
  return new Promise((resolve) => {
    let home = null;
    const look = () => {
      const state = window.zorvanta.state();
      const now = performance.now();
      if (state.scene === 'Home') home = home || now;
      if (home && state.buttons?.some((b) => b.name === 'PlayBt' && b.enabled)) resolve({ home, play: now });
      else requestAnimationFrame(look);
    };
    look();
  });
}

// The share of wall time the page's main thread spends in tasks while nothing changes on screen.
async function busyShare(browser, url, settleMs, measureMs) {
  const context = await browser.createBrowserContext();
  const page = await phonePage(context);
  await page.goto(url);
  await page.waitForFunction(() => window.zorvanta && window.zorvanta.firstFrameAt, { timeout: 60000 });
  await sleep(settleMs);
  const client = await page.createCDPSession();
  await client.send('Performance.enable');
  const sample = async () => {
    const { metrics } = await client.send('Performance.getMetrics');
    const get = (name) => metrics.find((m) => m.name === name).value;
    return { task: get('TaskDuration'), time: get('Timestamp') };
  };
  const start = await sample();
  await sleep(measureMs);
  const end = await sample();
  await context.close();
  return (end.task - start.task) / (end.time - start.time);
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const sizes = transferSizes();
console.log('First visit, compressed (every file of the site):');
for (const r of sizes.rows.filter((r) => r.raw > 20000))
  console.log(`  ${r.name.padEnd(22)} ${megabytes(r.raw).padStart(9)}  gzip ${megabytes(r.gzip).padStart(9)}  brotli ${megabytes(r.brotli).padStart(9)}`);
console.log(`  ${'all files'.padEnd(22)} ${megabytes(sizes.total.raw).padStart(9)}  gzip ${megabytes(sizes.total.gzip).padStart(9)}  brotli ${megabytes(sizes.total.brotli).padStart(9)}   (aim: at most 3 MB)`);

const game = await serve(site);
const minimal = await serve(minimalSite);
const profile = makeProfile();
const browser = await launch(profile);
try {
  const games = [];
  const minimals = [];
  const contexts = [];
  for (let i = 0; i < visits; ++i) {
    minimals.push(await firstFrame(browser, minimal.url));
    contexts.push(await firstFrame(browser, minimal.url + 'game-context/'));
    games.push(await firstFrame(browser, game.url, true));
  }
  const before = games[games.length - 1].before;
  const needed = sizes.rows.filter((r) => before.includes(r.name));
  const neededGzip = needed.reduce((sum, r) => sum + r.gzip, 0);
  console.log(`Downloaded before the first frame: gzip ${megabytes(neededGzip)} (${needed.map((r) => r.name).join(', ')})`);
  const of = (list, key) => median(list.map((v) => v[key]));
  const g = of(games, 'at');
  const m = of(minimals, 'at');
  const c = of(contexts, 'at');
  const times = (list) => list.map((v) => v.at.toFixed(0)).join(', ');
  console.log(`Navigation to the first frame, median of ${visits} fresh visits:`);
  console.log(`  game ${g.toFixed(0)} ms, minimal SDL2 page ${m.toFixed(0)} ms: ${(g / m).toFixed(2)}x   (aim: at most 1.3x)`);
  console.log(`  the minimal page with the game's WebGL context ${c.toFixed(0)} ms: the game at ${(g / c).toFixed(2)}x of it`);
  console.log(`  game visits: ${times(games)} ms; minimal: ${times(minimals)} ms; with the game's context: ${times(contexts)} ms`);
  const start = (list) => `instance ${of(list, 'instance').toFixed(0)} ms, main ${of(list, 'main').toFixed(0)} ms`;
  console.log(`  on the way (medians): game ${start(games)}; minimal ${start(minimals)}`);
  console.log(`Navigation to Home drawn ${of(games, 'home').toFixed(0)} ms, to its PLAY enabled ${of(games, 'play').toFixed(0)} ms (medians)`);

  const home = await busyShare(browser, game.url, 6000, 5000);
  const still = await busyShare(browser, minimal.url, 2000, 5000);
  console.log('Main thread busy on a still screen, over 5 s:');
  console.log(`  game's Home ${(home * 100).toFixed(1)} %, minimal SDL2 page ${(still * 100).toFixed(1)} %   (aim: Home at most 3 %)`);
} finally {
  await browser.close();
  game.stop();
  minimal.stop();
  profile.remove();
}
