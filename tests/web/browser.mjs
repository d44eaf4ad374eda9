// Debian's Chromium, headless, driven through its DevTools protocol (puppeteer-core: never a
// browser download), at a phone's viewport, with the site served on this machine.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

// A phone: 390 × 844 CSS pixels at 3 device pixels each, touch, no mouse.
export const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

export const chromiumPath = process.env.CHROMIUM || '/usr/bin/chromium';

// Serves a folder with web/serve.py on a free port of 127.0.0.1; resolves to { url, stop }.
export function serve(folder) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(root, 'web/serve.py'), folder, '--port', '0', '--quiet'], {
      stdio: ['ignore', 'pipe', 'inherit'],
    });
    let out = '';
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error(`web/serve.py ended (${code}) before serving`)));
    server.stdout.on('data', (chunk) => {
      out += chunk;
      const found = out.match(/http:\/\/[\d.]+:\d+\//);
      if (found) resolve({ url: found[0], stop: () => server.kill() });
    });
  });
}

// A browser profile of its own (the page's IndexedDB lives there), kept across launches until
// removed.
export function makeProfile() {
  const folder = mkdtempSync(path.join(tmpdir(), 'zorvanta-chromium-'));
  return { folder, remove: () => rmSync(folder, { recursive: true, force: true }) };
}

export async function launch(profile, extraArgs = []) {
  return puppeteer.launch({
    executablePath: chromiumPath,
    headless: true,
    userDataDir: profile.folder,
    // The machine runs as root without a GPU: no sandbox, and WebGL through SwiftShader.
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run',
           '--mute-audio', ...extraArgs],
  });
}

export async function phonePage(browser) {
  const page = await browser.newPage();
  await page.setViewport(phone);
  page.on('pageerror', (error) => console.error('page error: ' + error.message));
  page.on('console', (message) => {
    if (process.env.ZORVANTA_PAGE_LOG || message.type() === 'error') console.log('page: ' + message.text());
  });
  return page;
}
