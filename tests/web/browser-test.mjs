// The browser build played as a person plays it on a phone: Debian's headless Chromium at a
// phone's viewport, by touch, on the site served from this machine.
//   node --test tests/web/browser-test.mjs   (site: build-web/site, or ZORVANTA_SITE)
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { launch, makeProfile, phone, phonePage, serve } from './browser.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.ZORVANTA_SITE || path.join(root, 'build-web/site');

let server;
let profile;
let browser;
let page;

before(async () => {
  server = await serve(site);
  profile = makeProfile();
});

after(async () => {
  if (browser) await browser.close();
  server?.stop();
  profile?.remove();
});

const state = () => page.evaluate(() => window.zorvanta.state());

// Polls the game's state report until `check` holds; fails naming what was awaited.
async function waitFor(what, check, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  let last = null;
  while (Date.now() < end) {
    last = await state();
    if (last && check(last)) return last;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  assert.fail(`waited ${seconds} s for ${what}; last state: ${JSON.stringify(last)?.slice(0, 2000)}`);
}

const centre = (rect) => ({ x: rect[0] + rect[2] / 2, y: rect[1] + rect[3] / 2 });

async function open() {
  page = await phonePage(browser);
  await page.goto(server.url);
  await page.evaluate(() => window.zorvanta.started);
}

async function tapButton(name) {
  const shown = await waitFor(`the button ${name}`, (s) => (s.buttons || []).some((b) => b.name === name && b.enabled));
  const button = shown.buttons.find((b) => b.name === name && b.enabled);
  const { x, y } = centre(button.rect);
  await page.touchscreen.tap(x, y);
}

// A screen fades in over half a second and takes no touches meanwhile, as on the desktop: a
// person looks at it for a moment first. `check` tells the screen is there.
async function settle(what, check) {
  const shown = await waitFor(what, check);
  await waitFor(`a second on ${what}`, (s) => s.time >= shown.time + 1);
}

// Polls the state for up to `seconds`; the last state, and whether `check` held.
async function within(seconds, check) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const last = await state();
    if (check(last)) return true;
    if (Date.now() > end) return false;
    await new Promise((resolve) => setTimeout(resolve, 30));
  }
}

// One finger through every cell in the solution's order, each move once the line has taken the
// one before (the game reads a finger's latest place once a frame, as it moves). A screen that
// has just come in may still be fading in, which takes no touches: the finger then lifts and
// tries again.
async function drawLine() {
  const shown = await waitFor('the stage to take touches', (s) => s.game?.state === 'Play' && s.cells?.length > 0);
  const cells = [...shown.cells].sort((a, b) => a.order - b.order);
  const lineHas = (n) => (s) => s.game?.line >= n || s.game?.state === 'Complete';
  for (let attempt = 0; ; ++attempt) {
    let at = centre(cells[0].rect);
    await page.touchscreen.touchStart(at.x, at.y);
    at = centre(cells[1].rect);
    await page.touchscreen.touchMove(at.x, at.y);
    if (await within(1, lineHas(2))) break;
    await page.touchscreen.touchEnd();
    assert.ok(attempt < 10, 'the stage never took the finger');
  }
  for (const [index, cell] of cells.entries()) {
    if (index < 2) continue;
    const at = centre(cell.rect);
    await page.touchscreen.touchMove(at.x, at.y);
    assert.ok(await within(5, lineHas(index + 1)), `the line takes cell ${index + 1}`);
  }
  await page.touchscreen.touchEnd();
}

async function completeStage(level) {
  await settle(`stage ${level}`, (s) => s.scene === 'Game' && s.game?.level === level && s.game.state === 'Play');
  await drawLine();
  return waitFor('the level complete dialog', (s) => s.dialogs?.includes('LevelComplete'));
}

test('the page fills the phone screen at its pixel density and opens on Home', async () => {
  browser = await launch(profile);
  await open();
  const home = await waitFor('Home', (s) => s.scene === 'Home' && s.buttons?.some((b) => b.name === 'PlayBt'));
  await settle('Home', (s) => s.scene === 'Home');
  assert.deepEqual(home.screen, [phone.width, phone.height], 'the game covers the viewport, in CSS pixels');
  const canvas = await page.$eval('canvas', (c) => [c.width, c.height]);
  assert.deepEqual(canvas, [phone.width * phone.deviceScaleFactor, phone.height * phone.deviceScaleFactor]);
  assert.equal(home.hints, 10);
});

test('stage 1 played by touch completes with the level complete dialog and a hint earned', async () => {
  await tapButton('PlayBt');
  const done = await completeStage('Beginner_1_1');
  assert.equal(done.hints, 11);
});

test('a reload resumes: stage 2 comes next, with the earned hint', async () => {
  await page.reload();
  await page.evaluate(() => window.zorvanta.started);
  const home = await waitFor('Home after the reload', (s) => s.scene === 'Home' && s.buttons?.some((b) => b.name === 'PlayBt'));
  assert.equal(home.hints, 11);
  await settle('Home', (s) => s.scene === 'Home');
  await tapButton('PlayBt');
  await settle('stage 2', (s) => s.game?.level === 'Beginner_1_2' && s.game.state === 'Play');
});

test('Back acts as Escape: it pauses the stage and the page stays', async () => {
  await waitFor('stage 2 playing', (s) => s.game?.state === 'Play');
  const before = page.url();
  await page.goBack();
  await waitFor('the pause dialog', (s) => s.dialogs?.includes('Pause'));
  assert.equal(page.url(), before);
  await page.goBack();
  await waitFor('the pause dialog to close', (s) => !s.dialogs?.includes('Pause'));
});

test('a completion is kept when the browser closes right after the last cell', async () => {
  await waitFor('stage 2 playing', (s) => s.game?.state === 'Play');
  await drawLine();
  await waitFor('the last cell drawn', (s) => s.game?.state === 'Complete', 5);
  await new Promise((resolve) => setTimeout(resolve, 50));
  await browser.close();
  browser = await launch(profile);
  await open();
  const home = await waitFor('Home in a new browser', (s) => s.scene === 'Home' && s.buttons?.some((b) => b.name === 'PlayBt'));
  assert.equal(home.hints, 12, 'the second completion gave its hint');
  await settle('Home', (s) => s.scene === 'Home');
  await tapButton('PlayBt');
  await waitFor('stage 3', (s) => s.game?.level === 'Beginner_1_3');
});
