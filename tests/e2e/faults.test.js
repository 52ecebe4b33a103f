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

function autoPlayOn() {
  return desktop.logLines(/ auto-play on$/).length > desktop.logLines(/ auto-play off$/).length;
}

// Auto-play goes on: two more groups are popped on the page, and (unless told otherwise) every
// click since then popped one.
async function keepsPlaying(what, { everyClickPops = true } = {}) {
  const pressed = (await desktop.presses()).length;
  const from = await popped();
  await waitUntil(async () => (await popped()) >= from + 2, 60000, `play to go on after ${what}`);
  if (everyClickPops) assert.deepEqual(checks.idlePresses((await desktop.presses()).slice(pressed)), []);
  assert.ok(desktop.vantroAlive(), 'vantro is running');
}

// Vantro finds the game again; AutoPlay, pressed again if it stopped, plays on.
async function playsAgain(what) {
  await waitUntil(() => {
    const states = desktop.logLines(/ status 0 /);
    return /status 0 (Monitoring game|Playing)\.\.\./.test(states[states.length - 1] || '');
  }, 60000, 'vantro to find the game again');
  if (!autoPlayOn()) {
    desktop.clickVantro('autoPlay');
    await waitUntil(autoPlayOn, 10000, 'auto-play to start again');
  }
  await keepsPlaying(what);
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
    // Vantro brings the game back to the front and plays on; the cover is never clicked. Right
    // after the game comes back, a move read before may be played once more, onto a board that
    // has changed: such a click pops nothing and does no harm.
    await keepsPlaying('the game was covered', { everyClickPops: false });
    assert.equal(cover.exitCode, null, 'the covering window was not clicked away');
  } finally {
    cover.kill();
  }
});

test('the browser window is minimised mid-game', { skip, timeout: 120000 }, async () => {
  desktop.xdotool('windowminimize', desktop.browserWindow);
  // The game is gone: auto-play stops instead of clicking blindly, and vantro does not restore
  // the window to bring it to the front (the grace of keeping it in front was used up while the
  // game was covered).
  await waitUntil(() => !autoPlayOn(), 10000, 'auto-play to stop');
  const presses = (await desktop.presses()).length;
  await sleep(3000);
  assert.equal((await desktop.presses()).length, presses, 'no click while minimised');
  assert.ok(desktop.isMinimised(), 'the window is still minimised');
  desktop.xdotool('windowactivate', desktop.browserWindow);
  await playsAgain('the window came back');
});

test('the page is zoomed', { skip, timeout: 120000 }, async () => {
  desktop.xdotool('windowactivate', '--sync', desktop.browserWindow);
  desktop.xdotool('key', '--window', desktop.browserWindow, 'ctrl+plus');
  await waitUntil(() => desktop.page.evaluate(() => window.devicePixelRatio !== 1), 10000, 'the page to zoom');
  // The zoomed game does not match the templates; vantro goes on running and clicks nowhere
  // but in the game's window.
  await sleep(6000);
  assert.ok(desktop.vantroAlive());
  desktop.xdotool('windowactivate', '--sync', desktop.browserWindow);
  desktop.xdotool('key', '--window', desktop.browserWindow, 'ctrl+0');
  await waitUntil(() => desktop.page.evaluate(() => window.devicePixelRatio === 1), 10000, 'the zoom back at 100 %');
  await playsAgain('the zoom was reset');
});

test('holding the mouse button for three seconds stops auto-play', { skip, timeout: 90000 }, async () => {
  assert.ok(autoPlayOn());
  desktop.xdotool('mousemove', 1395, 895);
  desktop.xdotool('mousedown', 1);
  try {
    await waitUntil(() => !autoPlayOn(), 8000, 'auto-play to stop');
  } finally {
    desktop.xdotool('mouseup', 1);
  }
  assert.equal(desktop.logLines(/ held button stops auto-play/).length, 1);
  const from = await popped();
  await sleep(3000);
  assert.equal(await popped(), from, 'no move after auto-play stopped');
  await playsAgain('auto-play was started again');
});

test('moving the mouse does not stop auto-play', { skip, timeout: 90000 }, async () => {
  assert.ok(autoPlayOn());
  for (let i = 0; i < 20; i++) {
    desktop.xdotool('mousemove', 1300 + (i % 5) * 20, 820 + (i % 3) * 25);
    await sleep(200);
  }
  await keepsPlaying('mouse movement');
  assert.ok(autoPlayOn());
});

test('the browser is closed mid-game and opened again', { skip, timeout: 120000 }, async () => {
  await desktop.closeGame();
  await waitUntil(() => !autoPlayOn(), 10000, 'auto-play to stop');
  await sleep(3000);
  assert.ok(desktop.vantroAlive());
  await desktop.openGame('seed=22');
  rects.push(desktop.windowRect());
  await playsAgain('the browser came back');
});
