// Vantro presses nothing but the game. Every button press the X server receives is recorded and
// each must land on the game's board or one of its buttons, while a window is kept above the
// board, while vantro's own window lies over it, while the tab shows a still picture of the game,
// and in browser windows of several widths (where the finished games must still be counted).
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { Desktop, skipReason, waitUntil } = require('./support/desktop');
const checks = require('./support/checks');

const skip = skipReason();
let desktop = null;
let origin = null;  // the page's top-left corner on the screen
// A game of two pops: one row of two pairs, the rest empty.
const SHORT_BOARD = `1122000${'0'.repeat(42)}`;
// The presses that a still picture may still take before vantro stops (as the core counts them,
// and one more decided before the picture came).
const STILL_PICTURE_PRESSES = 6 + 1;

before(async () => {
  if (skip) return;
  desktop = new Desktop();
  await desktop.start({ screen: '1700x1000' });
  await desktop.openGame('seed=31');
  origin = await desktop.pageOrigin();
  await desktop.recordPresses();
  // Always on top, as users keep it: dragged over the game it lies above the browser.
  await desktop.startVantro({ PlaySpeed: 1, AlwaysOnTop: 1 });
  desktop.xdotool('windowmove', desktop.vantroWindow, 1360, 40);
  await desktop.waitForLog(/status 0 Monitoring game\.\.\./, 60000);
  await startAutoPlay();
});

after(async () => {
  if (desktop) await desktop.stop();
});

function autoPlayOn() {
  return desktop.logLines(/ auto-play on$/).length > desktop.logLines(/ auto-play off$/).length;
}

async function startAutoPlay() {
  if (!autoPlayOn()) {
    desktop.clickVantro('autoPlay');
    await waitUntil(autoPlayOn, 10000, 'auto-play to start');
  }
}

async function popped() {
  const presses = await desktop.presses();
  return presses.filter((p) => p.before.screen === 'play' && p.after && p.after.board !== p.before.board).length;
}

async function playsOn(what) {
  await startAutoPlay();
  const from = await popped();
  await waitUntil(async () => (await popped()) >= from + 2, 60000, `play to go on after ${what}`);
}

function pageRect(left, top, right, bottom) {
  return { left: origin.x + left, top: origin.y + top, right: origin.x + right, bottom: origin.y + bottom };
}

function assertOnTheGame(presses, covers = []) {
  assert.deepEqual(checks.pressesOffTheGame(presses, checks.gameTargets(origin), covers), [],
    'presses off the game');
}

// The presses from `from` on that are off the game, or in `over` once it lay there (a press
// already under way when the window came may still land on the game below it).
function pressesUnder(over, from, arrived) {
  const pressed = desktop.xPresses().slice(from);
  const targets = checks.gameTargets(origin);
  return [
    ...checks.pressesOffTheGame(pressed.filter((p) => p.at < arrived), targets),
    ...checks.pressesOffTheGame(pressed.filter((p) => p.at >= arrived), targets, [over]),
  ];
}

// Auto-play stops for the covered game, and nothing under the cover was pressed meanwhile (the
// first such press ends the wait at once).
async function stopsWithoutPressingUnder(over, from, arrived, stops) {
  const stopped = () => desktop.logLines(/ auto-play stopped: Game covered by another window/).length > stops;
  await waitUntil(() => stopped() || pressesUnder(over, from, arrived).length > 0, 20000,
    'auto-play to stop for the covered game');
  assert.deepEqual(pressesUnder(over, from, arrived), [], 'presses under the window or off the game');
  assert.ok(stopped());
}

// Where a window that was moved or mapped came to rest (frame included), once a press that was
// under way when it came has ended; and the moment that was.
async function arrival(window, check) {
  const rect = await desktop.settledRect(window, check);
  await new Promise((resolve) => setTimeout(resolve, 100));
  return { rect, at: Date.now() };
}

test('a window kept above part of the board is never pressed; auto-play stops', { skip, timeout: 60000 }, async () => {
  await startAutoPlay();
  const from = desktop.xPresses().length;
  const stops = desktop.logLines(/ auto-play stopped: Game covered by another window/).length;
  const coverRect = pageRect(40, 140, 250, 300);
  // The colour of the game's blue balloons: read as the game, the window would show one large
  // group to pop.
  const cover = await desktop.coverWindow(coverRect, '0053B9');
  try {
    const { rect, at } = await arrival(desktop.windowNamed('^Kept above$'));
    await stopsWithoutPressingUnder(rect, from, at, stops);
  } finally {
    cover.kill();
  }
  await waitUntil(() => !desktop.windowNamed('^Kept above$'), 10000, 'the cover to go');
  const uncovered = desktop.xPresses().length;
  await playsOn('the cover went away');
  assertOnTheGame(desktop.xPresses().slice(uncovered));
});

test("vantro's own window over the board is never pressed nor read as the game", { skip, timeout: 60000 }, async () => {
  await startAutoPlay();
  const from = desktop.xPresses().length;
  const stops = desktop.logLines(/ auto-play stopped: Game covered by another window/).length;
  const size = desktop.windowRect(desktop.vantroWindow);
  // Over the board's upper rows, clear of the anchor below them.
  const left = origin.x + 40;
  const top = origin.y + 370 - (size.bottom - size.top);
  desktop.xdotool('windowmove', desktop.vantroWindow, left, top);
  try {
    const { rect, at } = await arrival(desktop.vantroWindow, (r) => r.left < origin.x + 100);
    await stopsWithoutPressingUnder(rect, from, at, stops);
  } finally {
    desktop.xdotool('windowmove', desktop.vantroWindow, 1360, 40);
  }
  await arrival(desktop.vantroWindow, (r) => r.left >= 1300);
  const uncovered = desktop.xPresses().length;
  await playsOn("vantro's window went away");
  assertOnTheGame(desktop.xPresses().slice(uncovered));
});

test('a still picture of the game in the tab stops auto-play within a few presses', { skip, timeout: 90000 }, async () => {
  await startAutoPlay();
  const stops = desktop.logLines(/ auto-play stopped: The game does not respond/).length;
  const shot = (await desktop.page.screenshot()).toString('base64');
  const still = await desktop.context.newPage();
  const from = desktop.xPresses().length;
  try {
    await still.setContent(`<html><body style="margin:0"><img src="data:image/png;base64,${shot}"></body></html>`);
    await still.bringToFront();
    const stopped = () => desktop.logLines(/ auto-play stopped: The game does not respond/).length > stops;
    await waitUntil(() => stopped() || desktop.xPresses().length - from > STILL_PICTURE_PRESSES, 60000,
      'auto-play to stop on the still picture');
    const pressed = desktop.xPresses().slice(from);
    assert.ok(pressed.length <= STILL_PICTURE_PRESSES, `${pressed.length} presses on the still picture`);
    assertOnTheGame(pressed);
    assert.ok(stopped());
  } finally {
    await still.close();
    await desktop.page.bringToFront();
  }
  await playsOn('the game came back');
});

test('a window showing a still picture of the game, opened over it and closed again, is never pressed', { skip, timeout: 90000 }, async () => {
  await startAutoPlay();
  const fs = require('node:fs');
  const path = require('node:path');
  fs.writeFileSync(path.join(desktop.dir, 'still.png'), await desktop.page.screenshot());
  fs.writeFileSync(path.join(desktop.dir, 'still.html'),
    '<html><head><title>Still picture</title></head><body style="margin:0"><img src="still.png"></body></html>');
  const fromX = desktop.xPresses().length;
  const fromPage = (await desktop.presses()).length;
  const fronts = desktop.logLines(/ game brought to the front/).length;
  const [still] = await Promise.all([
    desktop.context.waitForEvent('page'),
    desktop.page.evaluate(() => { window.open('about:blank', 'still', 'popup,width=1000,height=640'); }),
  ]);
  try {
    await still.goto(`file://${path.join(desktop.dir, 'still.html')}`);
    const window = await waitUntil(() => desktop.windowNamed('^Still picture'), 10000, 'the still picture window');
    const game = desktop.outerRect();
    desktop.xdotool('windowmove', window, game.left, game.top);
    await desktop.settledRect(window, (r) => Math.abs(r.left - game.left) < 20);
    // Vantro waits its grace, brings the game back over the picture and plays on.
    await waitUntil(() => desktop.logLines(/ game brought to the front/).length > fronts, 20000,
      'the game brought back to the front');
    await playsOn('the game came back over the picture');
    assert.equal(await still.evaluate(() => window.vantroPresses.length), 0, 'presses on the picture');
  } finally {
    await still.close();
  }
  const pressed = desktop.xPresses().slice(fromX);
  assertOnTheGame(pressed);
  // Every press the X server took reached the game's page. Auto-play goes on meanwhile, so a
  // press the server has just taken may still be on its way to the page: it is waited for.
  await waitUntil(async () => (await desktop.presses()).length - fromPage >= pressed.length, 5000,
    `the page to take the ${pressed.length} presses the X server took`);
});

for (const width of [800, 1100, 1600]) {
  test(`a browser window ${width} pixels wide: only the game is pressed and its games are counted`, { skip, timeout: 90000 }, async () => {
    desktop.xdotool('windowmove', desktop.browserWindow, 50, 40);
    desktop.xdotool('windowsize', desktop.browserWindow, width, 700);
    await desktop.settledRect(desktop.browserWindow, () => {
      const r = desktop.windowRect();
      return r.right - r.left === width && r.left < 100;
    });
    origin = await desktop.pageOrigin();
    const counted = (desktop.lastStatistics() || { games: 0 }).games;
    const from = desktop.xPresses().length;
    await desktop.page.goto(`file://${require('node:path').resolve(__dirname, '..', '..', 'practice', 'index.html')}?hooks=1&board=${SHORT_BOARD}`);
    await startAutoPlay();
    await waitUntil(() => (desktop.lastStatistics() || { games: 0 }).games > counted, 60000, 'the short game counted');
    assert.equal(desktop.logLines(/ game over counted=0/).length, 0, 'a game over left uncounted');
    assertOnTheGame(desktop.xPresses().slice(from));
  });
}
