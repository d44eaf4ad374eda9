// The browser build played as a person plays it on a phone: Debian's headless Chromium at a
// phone's viewport, by touch, on the site served from this machine.
//   node --test tests/web/browser-test.mjs   (site: build-web/site, or ZORVANTA_SITE)
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { launch, makeProfile, phone, phonePage, serve } from './browser.mjs';
import { Player } from './player.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.ZORVANTA_SITE || path.join(root, 'build-web/site');

let server;
let profile;
let browser;
let page;
let player;
const pageErrors = [];

before(async () => {
  server = await serve(site);
  profile = makeProfile();
});

after(async () => {
  if (browser) await browser.close();
  server?.stop();
  profile?.remove();
});

async function open() {
  page = await phonePage(browser);
  page.on('pageerror', (error) => pageErrors.push(error.message));
  await page.goto(server.url);
  await page.evaluate(() => window.zorvanta.started);
  player = new Player(page);
}



test('the page fills the phone screen at its pixel density and opens on Home', async () => {
  browser = await launch(profile);
  await open();
  const home = await player.waitFor('Home', (s) => s.scene === 'Home' && s.buttons?.some((b) => b.name === 'PlayBt'));
  await player.settle('Home', (s) => s.scene === 'Home');
  assert.deepEqual(home.screen, [phone.width, phone.height], 'the game covers the viewport, in CSS pixels');
  const canvas = await page.$eval('canvas', (c) => [c.width, c.height]);
  assert.deepEqual(canvas, [phone.width * phone.deviceScaleFactor, phone.height * phone.deviceScaleFactor]);
  assert.equal(home.hints, 10);
});

test('it installs to the home screen and starts with no network after the first visit', async () => {
  const client = await page.createCDPSession();
  const { installabilityErrors } = await client.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, [], 'manifest, icons and service worker as an installable app needs');
  const { data } = await client.send('Page.getAppManifest');
  const manifest = JSON.parse(data);
  assert.equal(manifest.name, 'Zorvanta');
  assert.deepEqual(manifest.icons.map((i) => i.sizes), ['192x192', '512x512']);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.setOfflineMode(true);
  await page.reload();
  await page.evaluate(() => window.zorvanta.started);
  await player.settle('Home with no network', (s) => s.scene === 'Home');
  await page.setOfflineMode(false);
});

test('it takes the shape of the screen when the phone turns', async () => {
  await page.setViewport({ ...phone, width: phone.height, height: phone.width });
  const wide = await player.waitFor('the wide screen', (s) => s.screen[0] === phone.height && s.screen[1] === phone.width);
  assert.ok(wide.buttons.some((b) => b.name === 'PlayBt' && b.rect[0] + b.rect[2] <= phone.height));
  assert.deepEqual(await page.$eval('canvas', (c) => [c.width, c.height]),
    [phone.height * phone.deviceScaleFactor, phone.width * phone.deviceScaleFactor]);
  await page.setViewport(phone);
  await player.waitFor('the tall screen again', (s) => s.screen[0] === phone.width && s.screen[1] === phone.height);
});

test('Rate opens the store page in a new tab', async () => {
  const opened = new Promise((resolve) => browser.once('targetcreated', (target) => resolve(target.url())));
  await player.tapButton('RateBt');
  assert.equal(await opened, 'https://play.google.com/store/apps/details?id=com.zorvanta.onestroke');
  const pages = await browser.pages();
  for (const other of pages) if (other !== page) await other.close();
});

test('stage 1 played by touch completes with the level complete dialog and a hint earned', async () => {
  await player.tapButton('PlayBt');
  const done = await player.completeStage('Beginner_1_1');
  assert.equal(done.hints, 11);
});

test('sound plays once a finger has touched the page', async () => {
  const audio = await page.evaluate(() => window.Module.SDL2?.audioContext?.state);
  assert.equal(audio, 'running');
});

test('Share copies the text and link and says so without a share sheet, and uses one where there is', async () => {
  await player.settle('the level complete dialog', (s) => s.buttons?.some((b) => b.name === 'ShareBt' && b.enabled));
  await player.tapButton('ShareBt');
  const copied = await player.waitFor('"Link copied"', (s) => s.texts?.some((t) => t.text === 'Link copied'));
  assert.equal(copied.clipboard, 'Zorvanta\nhttps://play.google.com/store/apps/details?id=com.zorvanta.onestroke');
  await player.waitFor('the notice to go', (s) => !s.texts?.some((t) => t.text === 'Link copied'));
  await page.evaluate(() => {
    window.shared = [];
    navigator.share = (data) => {
      window.shared.push(data);
      return Promise.resolve();
    };
  });
  await player.tapButton('ShareBt');
  await page.waitForFunction(() => window.shared.length === 1);
  assert.deepEqual(await page.evaluate(() => window.shared[0]), {
    title: 'Zorvanta', text: 'Zorvanta', url: 'https://play.google.com/store/apps/details?id=com.zorvanta.onestroke',
  });
  assert.ok(!(await player.state()).texts.some((t) => t.text === 'Link copied'));
});

// What IndexedDB holds of a file of the game's data folder, as text (null when it holds none).
function storedFile(name) {
  return page.evaluate(async (path) => {
    await window.zorvanta.settled();
    const db = await new Promise((resolve, reject) => {
      const request = indexedDB.open('/data');
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    const record = await new Promise((resolve) => {
      const request = db.transaction('FILE_DATA').objectStore('FILE_DATA').get(path);
      request.onsuccess = () => resolve(request.result);
    });
    db.close();
    return record ? new TextDecoder().decode(record.contents) : null;
  }, '/data/' + name);
}

function showPage(visibility) {
  return page.evaluate((state) => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => state });
    document.dispatchEvent(new Event('visibilitychange'));
  }, visibility);
}

test('the page hidden and shown again schedules and cancels the reminders, kept in IndexedDB', async () => {
  await showPage('hidden');
  const scheduled = JSON.parse(await storedFile('notifications.json')).notifications;
  assert.ok(scheduled.length > 0, 'reminders scheduled in the background');
  await showPage('visible');
  assert.deepEqual(JSON.parse(await storedFile('notifications.json')).notifications, []);
});

test('a reload resumes: stage 2 comes next, with the earned hint', async () => {
  await page.reload();
  await page.evaluate(() => window.zorvanta.started);
  const home = await player.waitFor('Home after the reload', (s) => s.scene === 'Home' && s.buttons?.some((b) => b.name === 'PlayBt'));
  assert.equal(home.hints, 11);
  await player.settle('Home', (s) => s.scene === 'Home');
  await player.tapButton('PlayBt');
  await player.settle('stage 2', (s) => s.game?.level === 'Beginner_1_2' && s.game.state === 'Play');
});

test('Back acts as Escape: it pauses the stage and the page stays', async () => {
  await player.waitFor('stage 2 playing', (s) => s.game?.state === 'Play');
  const before = page.url();
  await page.goBack();
  await player.waitFor('the pause dialog', (s) => s.dialogs?.includes('Pause'));
  assert.equal(page.url(), before);
  await page.goBack();
  await player.waitFor('the pause dialog to close', (s) => !s.dialogs?.includes('Pause'));
});

test('a completion is kept when the browser closes right after the last cell', async () => {
  await player.waitFor('stage 2 playing', (s) => s.game?.state === 'Play');
  await player.drawLine();
  await player.waitFor('the last cell drawn', (s) => s.game?.state === 'Complete', 5);
  await new Promise((resolve) => setTimeout(resolve, 50));
  await browser.close();
  browser = await launch(profile);
  await open();
  const home = await player.waitFor('Home in a new browser', (s) => s.scene === 'Home' && s.buttons?.some((b) => b.name === 'PlayBt'));
  assert.equal(home.hints, 12, 'the second completion gave its hint');
  await player.settle('Home', (s) => s.scene === 'Home');
  await player.tapButton('PlayBt');
  await player.waitFor('stage 3', (s) => s.game?.level === 'Beginner_1_3');
});

test('saved progress is read when the program arrives long after it', async () => {
  const late = await phonePage(browser);
  late.on('pageerror', (error) => pageErrors.push(error.message));
  late.on('console', (message) => {
    if (message.text().includes('cannot read the data folder')) pageErrors.push(message.text());
  });
  await late.evaluateOnNewDocument(() => {
    const fetchNow = window.fetch;
    const later = () => new Promise((resolve) => setTimeout(resolve, 500));
    window.fetch = (input, init) =>
      String(input).endsWith('/zorvanta.wasm') ? later().then(() => fetchNow(input, init)) : fetchNow(input, init);
  });
  await late.goto(server.url);
  await late.waitForFunction(() => window.zorvanta.firstFrameAt, { timeout: 20000 });
  const home = await new Player(late).waitFor('Home', (s) => s.scene === 'Home');
  assert.equal(home.hints, 12);
  await late.close();
});

test('a stage opened before the stages have come waits for them, then plays', async () => {
  const context = await browser.createBrowserContext();
  const early = await phonePage(context);
  early.on('pageerror', (error) => pageErrors.push(error.message));
  // The page's own fetches, held here rather than answered by a service worker.
  await early.setBypassServiceWorker(true);
  await early.setRequestInterception(true);
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  early.on('request', (request) => {
    if (new URL(request.url()).pathname.endsWith('/later.data')) held.then(() => request.continue());
    else request.continue();
  });
  await early.goto(server.url);
  const newcomer = new Player(early);
  await newcomer.settle('Home without the stages', (s) => s.scene === 'Home');
  await newcomer.tapButton('PlayBt');
  assert.ok(!(await newcomer.within(2, (s) => s.scene !== 'Home')), 'the game screen waits for its stage');
  release();
  await newcomer.settle('stage 1', (s) => s.game?.level === 'Beginner_1_1' && s.game.state === 'Play');
  await context.close();
});

// A page whose fetch of the part of the program the first frame did not need is held until
// released; a synchronous request is not a fetch. Its console's lines are kept in `early.lines`.
async function pageWithTheRestHeld(context) {
  const early = await phonePage(context);
  early.on('pageerror', (error) => pageErrors.push(error.message));
  early.lines = [];
  early.on('console', (message) => early.lines.push(message.text()));
  await early.evaluateOnNewDocument(() => {
    const fetchNow = window.fetch;
    const held = new Promise((resolve) => { window.releaseDeferred = resolve; });
    window.fetch = (input, init) =>
      String(input).endsWith('zorvanta.deferred.wasm') ? held.then(() => fetchNow(input, init)) : fetchNow(input, init);
  });
  await early.goto(server.url);
  await early.waitForFunction(() => window.zorvanta.firstFrameAt);
  return early;
}

test('a part of the program the first frame did not need, called before it has come, is fetched there and then', async () => {
  const context = await browser.createBrowserContext();
  const early = await pageWithTheRestHeld(context);
  // The phone's Back runs paths the first frame never takes.
  await early.evaluate(() => window.zorvanta.back());
  const requests = await early.evaluate(() => performance.getEntriesByType('resource')
    .filter((r) => r.name.endsWith('/zorvanta.deferred.wasm')).map((r) => r.initiatorType));
  assert.deepEqual(requests, ['xmlhttprequest']);
  // Asked for by a placeholder defined in the program, not by one the page answers.
  assert.equal(early.lines.filter((line) => /^zorvanta: slot \d+ called before the rest of the program came/.test(line)).length, 1);
  assert.deepEqual(early.lines.filter((line) => line.startsWith('placeholder function called')), []);
  await early.evaluate(() => window.releaseDeferred());
  await early.evaluate(() => window.zorvanta.started);
  const newcomer = new Player(early);
  await newcomer.settle('Home', (s) => s.scene === 'Home');
  await newcomer.tapButton('PlayBt');
  await newcomer.settle('stage 1', (s) => s.game?.level === 'Beginner_1_1' && s.game.state === 'Play');
  // Closed before that part has come: going away runs none of it (a page going away may not fetch).
  await (await pageWithTheRestHeld(context)).close();
  await context.close();
});

test('the page raised no error', () => {
  assert.deepEqual(pageErrors, []);
});
