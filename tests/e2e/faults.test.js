// Faults end to end, one after another during one auto-play run: the browser window moved,
// resized, covered, minimised, the page zoomed, the user holding the mouse button or moving the
// mouse, the browser closed and opened again. Vantro keeps working, never clicks outside the
// game's window and never crashes.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const { Desktop, skipReason, waitUntil, sleep } = require('./support/desktop');
const checks = require('./support/checks');

const skip = skipReason();
let desktop = null;
const rects = [];  // every rectangle the game's window had while vantro could click

before(async () => {
  if (skip) return;
  desktop = new Desktop();
  await desktop.start();
  await desktop.openGame('seed=21');
  await desktop.startVantro({ PlaySpeed: 1 });
  await desktop.waitForLog(/status 0 Monitoring game\.\.\./, 60000);
  desktop.clickVantro('autoPlay');
  await desktop.waitForLog(/ auto-play on/, 10000);
  rects.push(desktop.windowRect());
});

after(async () => {
  if (!desktop) return;
  try {
    assert.deepEqual(checks.clicksOutside(desktop.clickPoints(), rects), [], 'clicks outside the game window');
  } finally {
    await desktop.stop();
  }
});

async function popped() {
  const presses = await desktop.presses();
  return presses.filter((p) => p.before.screen === 'play' && p.after && p.after.board !== p.before.board).length;
}

// Auto-play goes on: two more groups are popped on the page.
async function keepsPlaying(what) {
  const from = await popped();
  await waitUntil(async () => (await popped()) >= from + 2, 60000, `play to go on after ${what}`);
  assert.deepEqual(checks.idlePresses(await desktop.presses()), []);
  assert.ok(desktop.vantroAlive(), 'vantro is running');
}

test('the browser window is moved', { skip, timeout: 90000 }, async () => {
  desktop.xdotool('windowmove', desktop.browserWindow, 120, 60);
  await sleep(500);
  rects.push(desktop.windowRect());
  await keepsPlaying('a move');
});

test('the browser window is resized', { skip, timeout: 90000 }, async () => {
  desktop.xdotool('windowsize', desktop.browserWindow, 1150, 760);
  await sleep(500);
  rects.push(desktop.windowRect());
  await keepsPlaying('a resize');
});

test('the browser window is covered by another window', { skip, timeout: 90000 }, async () => {
  const game = desktop.windowRect();
  const cover = spawn('xmessage', ['-geometry', `700x450+${game.left + 100}+${game.top + 60}`, 'covering the game'],
    { env: desktop.env, stdio: 'ignore' });
  try {
    await sleep(8000);
    assert.ok(desktop.vantroAlive());
    assert.equal(cover.exitCode, null, 'the covering window was not clicked away');
  } finally {
    cover.kill();
  }
  await keepsPlaying('the cover went away');
});

test('the browser window is minimised mid-game', { skip, timeout: 90000 }, async () => {
  desktop.xdotool('windowminimize', desktop.browserWindow);
  await sleep(5000);
  assert.ok(desktop.vantroAlive());
  desktop.xdotool('windowactivate', desktop.browserWindow);
  await keepsPlaying('the window came back');
});

test('the page is zoomed', { skip, timeout: 90000 }, async () => {
  desktop.xdotool('windowactivate', '--sync', desktop.browserWindow);
  desktop.xdotool('key', '--window', desktop.browserWindow, 'ctrl+plus');
  await waitUntil(() => desktop.page.evaluate(() => window.devicePixelRatio !== 1), 10000, 'the page to zoom');
  // Vantro sends the browser's zoom-reset chord and plays on at 100 %.
  await waitUntil(() => desktop.page.evaluate(() => window.devicePixelRatio === 1), 60000, 'zoom reset to 100 %');
  await keepsPlaying('the zoom');
});

test('holding the mouse button for three seconds stops auto-play', { skip, timeout: 90000 }, async () => {
  const offs = desktop.logLines(/ auto-play off/).length;
  desktop.xdotool('mousemove', 1395, 895);
  desktop.xdotool('mousedown', 1);
  try {
    await desktop.waitForLog(/ auto-play off/, 8000, offs);
  } finally {
    desktop.xdotool('mouseup', 1);
  }
  const from = await popped();
  await sleep(3000);
  assert.equal(await popped(), from, 'no move after auto-play stopped');
  desktop.clickVantro('autoPlay');
  await desktop.waitForLog(/ auto-play on/, 10000, desktop.logLines(/ auto-play on/).length - 1);
  await keepsPlaying('auto-play was started again');
});

test('moving the mouse does not stop auto-play', { skip, timeout: 90000 }, async () => {
  const offs = desktop.logLines(/ auto-play off/).length;
  for (let i = 0; i < 20; i++) {
    desktop.xdotool('mousemove', 1300 + (i % 5) * 20, 820 + (i % 3) * 25);
    await sleep(200);
  }
  await keepsPlaying('mouse movement');
  assert.equal(desktop.logLines(/ auto-play off/).length, offs);
});

test('the browser is closed mid-game and opened again', { skip, timeout: 120000 }, async () => {
  await desktop.closeGame();
  await sleep(5000);
  assert.ok(desktop.vantroAlive());
  await desktop.openGame('seed=22');
  rects.push(desktop.windowRect());
  const autoPlayStopped = await waitUntil(async () => {
    if ((await popped()) > 0) return 'playing';
    const on = desktop.logLines(/ auto-play on/).length;
    const off = desktop.logLines(/ auto-play off/).length;
    return off >= on ? 'stopped' : false;
  }, 60000, 'vantro to play the new page or stop auto-play') === 'stopped';
  if (autoPlayStopped) desktop.clickVantro('autoPlay');
  await keepsPlaying('the browser came back');
});
