// Whole games with the practice page drawn larger or smaller than its own pixels, as users'
// desktops and browsers draw it: at a display scale of 125 % and 150 % (Chromium's device scale
// factor) and at a page zoom of 90 % and 125 % (Ctrl+minus and Ctrl+plus). In each view vantro
// finds the game and its scale by itself, plays two whole games and plays again between them,
// counts them as the page's result screens said, and every press the X server took reaches the
// page on the game's board or buttons at that scale; none pops nothing. A zoomed page is found at
// its zoom, and then has the zoom reset to 100 % by vantro (Ctrl+0) once the browser comes to
// the front, so most of those games are played at 100 %. The seconds per game in each view are
// printed at the end.
'use strict';

const { test, afterEach, after } = require('node:test');
const assert = require('node:assert/strict');
const { Desktop, skipReason, waitUntil } = require('./support/desktop');
const checks = require('./support/checks');

const skip = skipReason();
let desktop = null;
// Seconds per game, by view, for the closing note.
const timings = {};

afterEach(async () => {
  if (desktop) await desktop.stop();
  desktop = null;
});

after(() => {
  const lines = Object.entries(timings).map(([view, seconds]) => `${view}: ${seconds.map((s) => s.toFixed(1)).join(', ')} s`);
  if (lines.length) console.log(`time per game (the first from auto-play on)\n  ${lines.join('\n  ')}`);
});

// A screen that holds the browser at every view here, with vantro's window beside it.
const SCREEN = '2000x1100';

const views = [
  { name: 'display scale 125 %', view: { deviceScale: 1.25 }, factor: 1.25, percent: 125, seed: 7 },
  { name: 'display scale 150 %', view: { deviceScale: 1.5 }, factor: 1.5, percent: 150, seed: 13 },
  { name: 'page zoom 90 %', view: { zoom: 0.9 }, factor: 0.9, percent: 90, seed: 21 },
  // The window is given in screen pixels here: the zoomed canvas needs a larger one.
  { name: 'page zoom 125 %', view: { zoom: 1.25 }, factor: 1.25, percent: 125, seed: 3,
    geometry: { x: 300, y: 40, width: 1250, height: 820 } },
];

const GEOMETRY = { x: 300, y: 40, width: 1000, height: 640 };
const GAMES = 2;

// Presses the page took off every target of the game (judged in the canvas's own pixels, so
// whatever the page was drawn at when pressed), or off the canvas altogether.
function pagePressesOffTheGame(presses) {
  const targets = checks.gameTargets({ x: 0, y: 0 });
  return presses.filter((p) => !p.canvas || checks.pressesOffTheGame([p.canvas], targets).length > 0);
}

for (const v of views) {
  test(`whole games at ${v.name}: counted as the page showed them, every press on the game`, { skip, timeout: 300000 }, async () => {
    desktop = new Desktop();
    await desktop.start({ screen: SCREEN });
    await desktop.openGame(`seed=${v.seed}`, v.geometry || GEOMETRY, v.view);
    const canvas = await desktop.canvasOnScreen(v.factor);
    await desktop.recordPresses();
    await desktop.startVantro({ PlaySpeed: 1, AlwaysHint: 0 });
    // The state line names the scale vantro found.
    await desktop.waitForLog(new RegExp(`status 0 Monitoring game \\(${v.percent} %\\)`), 60000);
    desktop.clickVantro('autoPlay');
    await desktop.waitForLog(/ auto-play on/, 10000);

    const ends = [Date.now()];
    for (let game = 1; game <= GAMES; game++) {
      await waitUntil(async () => (await desktop.state()).games >= game, 180000, `game ${game}`);
      ends.push(Date.now());
      const expected = checks.expectedStatistics(checks.finishedGames(await desktop.presses()).slice(0, game));
      await waitUntil(() => (desktop.lastStatistics() || {}).games >= game, 20000, `game ${game} counted`);
      assert.deepEqual(desktop.lastStatistics(), expected, `statistics after game ${game}`);
    }
    timings[v.name] = ends.slice(1).map((end, n) => (end - ends[n]) / 1000);

    const presses = await desktop.presses();
    const idle = checks.idlePresses(presses);
    assert.deepEqual(idle, [],
      `presses that popped nothing; vantro's clicks there:\n${desktop.clicksNear(idle)}`);
    assert.ok(presses.some((p) => p.before.screen === 'result' && p.after.screen === 'play'), 'play again pressed');
    // Every press the X server took reached the page, on the game.
    const xPresses = desktop.xPresses();
    assert.equal(xPresses.length, presses.length, 'presses at the X server and on the page');
    assert.deepEqual(pagePressesOffTheGame(presses), [], 'presses off the game');
    if (v.view.zoom) {
      // A browser whose page is zoomed has the zoom taken back to 100 % (Ctrl+0) once it is in
      // front, which vantro's first press on it brings about: vantro finds the game again at
      // 100 % and plays on there.
      const ratio = v.view.deviceScale || 1;
      const zoomed = presses.filter((p) => Math.abs(p.ratio - ratio) >= 0.01).length;
      console.log(`${v.name}: ${zoomed} of ${presses.length} presses at the page zoom, the rest after vantro reset it`);
      assert.ok(Math.abs(await desktop.page.evaluate(() => window.devicePixelRatio) - ratio) < 0.01, 'the page zoom reset');
    } else {
      // Drawn at the display scale throughout: the X server's points lie on the game's targets
      // at that scale.
      const targets = checks.gameTargets({ x: canvas.left, y: canvas.top }, v.factor);
      assert.deepEqual(checks.pressesOffTheGame(xPresses, targets), [], 'presses off the game at the X server');
      assert.ok(presses.every((p) => Math.abs(p.ratio - v.factor) < 0.01), 'the page kept its scale');
      // vantro's record of where it aimed, in screen pixels, says the same.
      assert.deepEqual(checks.pressesOffTheGame(desktop.clickPoints(), targets), [], 'logged aims off the game');
    }
    assert.deepEqual(desktop.logLines(/ auto-play stopped/), []);
    assert.ok(desktop.vantroAlive());
  });
}
