// The page as the Android app holds it: the site from the built APK's assets, in Debian's headless
// Chromium at a phone's viewport, with a stand-in for the app's `window.ZorvantaAndroid` that has
// the Java interface's methods and parameter types (read from PageBridge.java) and records each
// call. The game must call it with the right arguments when it goes to the background, shares,
// rates, and when the phone's Back reaches it.
//   node --test android/page-test.mjs   (APK: build-android/zorvanta.apk, or ZORVANTA_APK)
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { launch, makeProfile, phonePage, serve } from '../tests/web/browser.mjs';
import { Player } from '../tests/web/player.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const apk = process.env.ZORVANTA_APK || path.join(root, 'build-android/zorvanta.apk');
const javaSource = (name) => readFileSync(path.join(root, 'android/src/com/zorvanta/onestroke', name), 'utf8');
const storeLink = 'https://play.google.com/store/apps/details?id=com.zorvanta.onestroke';

// The methods the app offers the page: name -> JavaScript types of the parameters.
function bridgeMethods() {
  const types = { int: 'number', String: 'string' };
  const methods = {};
  for (const m of javaSource('PageBridge.java').matchAll(/@JavascriptInterface\s+public \w+ (\w+)\(([^)]*)\)/g))
    methods[m[1]] = m[2].trim() ? m[2].split(',').map((p) => types[p.trim().split(/\s+/)[0]]) : [];
  return methods;
}

// Runs in the page before its scripts. A call the app could not take (another count or type of
// arguments) throws, as the WebView's bridge does.
function standInBridge(methods) {
  const calls = [];
  const bridge = { calls };
  for (const [name, parameters] of Object.entries(methods)) {
    bridge[name] = (...args) => {
      const fits = args.length === parameters.length &&
        args.every((a, i) => typeof a === parameters[i] && (parameters[i] !== 'number' || Number.isInteger(a)));
      if (!fits) throw new Error(`ZorvantaAndroid.${name}: no such method for (${args.map((a) => typeof a)})`);
      calls.push([name, ...args]);
      return name === 'SetNotification' ? args[0] + 1 : undefined;
    };
  }
  window.ZorvantaAndroid = bridge;
}

let site;
let server;
let profile;
let browser;
let page;
let player;

before(async () => {
  site = mkdtempSync(path.join(tmpdir(), 'zorvanta-apk-site-'));
  execFileSync('python3', ['-m', 'zipfile', '-e', apk, site]);
  server = await serve(path.join(site, 'assets/web'));
  profile = makeProfile();
  browser = await launch(profile);
  page = await phonePage(browser);
  await page.evaluateOnNewDocument(standInBridge, bridgeMethods());
  await page.goto(server.url);
  await page.evaluate(() => window.zorvanta.started);
  player = new Player(page);
});

after(async () => {
  if (browser) await browser.close();
  server?.stop();
  profile?.remove();
  if (site) rmSync(site, { recursive: true, force: true });
});

// Takes the calls made since the last look.
const takeCalls = () => page.evaluate(() => window.ZorvantaAndroid.calls.splice(0));

// What the Activity's pause and resume do to the page: hidden, then visible again.
const setHidden = (hidden) => page.evaluate((h) => {
  Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
  Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
  document.dispatchEvent(new Event('visibilitychange'));
}, hidden);

// Gathers the calls made from now on until `check` holds of them.
async function callsUntil(what, check) {
  let calls = [];
  const end = Date.now() + 10000;
  while (Date.now() < end) {
    calls = calls.concat(await takeCalls());
    if (check(calls)) return calls;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  assert.fail(`waited for ${what}; calls: ${JSON.stringify(calls)}`);
}

test('going to the background schedules each reminder slot; coming back cancels them', async () => {
  await player.settle('Home', (s) => s.scene === 'Home');
  const slots = JSON.parse(readFileSync(path.join(root, 'resources/Data/LocalNotifications.json'), 'utf8')).list;
  await takeCalls();
  await setHidden(true);
  const scheduled = await callsUntil('every slot scheduled', (c) => c.filter((x) => x[0] === 'SetNotification').length === slots.length);
  assert.deepEqual(scheduled[0], ['ClearAllBadges']);
  scheduled.slice(1).forEach(([name, id, title, message, ...when], index) => {
    assert.deepEqual([name, id, title], ['SetNotification', index, 'Pelmora']);
    assert.deepEqual(when, [slots[id].day_of_week, ...slots[id].hh_mm.split(':').map(Number)]);
    assert.ok(slots[id].contents.includes(message), `slot ${id}'s message is one of its own: ${message}`);
  });
  await setHidden(false);
  // (Headless Chromium may blur and focus the page on its own afterwards, running the pair again.)
  const cancelled = await callsUntil('every id cancelled', (c) => c.length >= slots.length);
  assert.deepEqual(cancelled.slice(0, slots.length), slots.map((_, id) => ['CancelPendingNotification', id]));
});

test('Share on the level complete dialog hands the game name and the store link to the share sheet', async () => {
  await player.tapButton('PlayBt');
  await player.completeStage('Beginner_1_1');
  await player.settle('the level complete dialog', (s) => s.dialogs?.includes('LevelComplete'));
  await takeCalls();
  await player.tapButton('ShareBt');
  const calls = await callsUntil('the share', (c) => c.length > 0);
  assert.deepEqual(calls, [['Share', 'Zorvanta', 'Zorvanta\n' + storeLink]]);
});

test('the phone\'s Back reaches the game as Escape', async () => {
  const backScript = /BACK_SCRIPT = "(.*)";/.exec(javaSource('GameActivity.java'))[1];
  await player.tapButton('ContinueBt');
  await player.settle('stage 2', (s) => s.game?.level === 'Beginner_1_2' && s.game.state === 'Play');
  await page.evaluate(backScript);
  await player.waitFor('the pause dialog', (s) => s.dialogs?.includes('Pause'));
  await page.evaluate(backScript);
  await player.waitFor('the pause dialog to close', (s) => !s.dialogs?.includes('Pause'));
});

test('Rate opens the store page through the app', async () => {
  await page.reload();
  await page.evaluate(() => window.zorvanta.started);
  await player.settle('Home', (s) => s.scene === 'Home');
  await takeCalls();
  await player.tapButton('RateBt');
  const calls = await callsUntil('the store link', (c) => c.length > 0);
  assert.deepEqual(calls, [['OpenLink', storeLink]]);
});
