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

test('stage 1 played by touch completes with the level complete dialog and a hint earned', async () => {
  await player.tapButton('PlayBt');
  const done = await player.completeStage('Beginner_1_1');
  assert.equal(done.hints, 11);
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
