// AutoPlay on a scaled Wayland monitor (the session's VANTRO_WAYLAND_SCALE: 2, or a fractional
// scale): the compositor draws the browser and vantro's window that many times larger, and the
// portal's pictures and pointer are in the monitor's own pixels, so vantro sees the game at that
// scale and must find it, read it and press it there. One whole game is played; vantro counts it
// as the page showed it, every press it aimed reached the page on the game where it was aimed,
// and none popped nothing.
'use strict';

const { test, after } = require('node:test');
const assert = require('node:assert/strict');
const { waitUntil } = require('../support/desktop');
const checks = require('../support/checks');
const { WaylandGame, SCALE, skipReason } = require('../support/wayland');

const skip = skipReason() || (SCALE === 1 ? 'the session\'s monitor is not scaled (VANTRO_WAYLAND_SCALE)' : false);
let game = null;

after(async () => {
  if (game) await game.stop();
});

// The presses on the canvas that no point vantro aimed at explains, with the canvas's corner on
// the screen that explains the most of them: a press lands where it was aimed when its point on
// a canvas the monitor shows `SCALE` times larger, from that corner, is near one of the aims
// (vantro presses a random pixel up to 3 from its aim; a scaled point is rounded). Not every aim
// is pressed: each is checked anew first.
function pressesNotAimed(presses, aims) {
  const near = (a, b) => Math.abs(a.x - b.x) <= 4 && Math.abs(a.y - b.y) <= 4;
  const from = (corner, p) => ({ x: corner.x + p.canvas.x * SCALE, y: corner.y + p.canvas.y * SCALE });
  const corners = presses.flatMap((p) => aims.map((a) => ({ x: a.x - p.canvas.x * SCALE, y: a.y - p.canvas.y * SCALE })));
  let best = { corner: null, missed: presses };
  for (const corner of corners) {
    const missed = presses.filter((p) => !aims.some((a) => near(a, from(corner, p))));
    if (missed.length < best.missed.length) best = { corner, missed };
  }
  return best;
}

test(`AutoPlay plays a whole game on a monitor at scale ${SCALE}, every press where it was aimed`, { skip, timeout: 600000 }, async () => {
  game = new WaylandGame();
  await game.openGame('seed=11');
  const ratio = await game.page.evaluate(() => window.devicePixelRatio);
  console.log(`the page's device pixel ratio: ${ratio}`);
  game.startVantro({ PlaySpeed: 1, AlwaysHint: 0 });
  await game.approvePortalDialogs();
  // The state line names the scale vantro found the game at.
  const percent = Math.round(SCALE * 100);
  await game.waitForLog(new RegExp(`status 0 Monitoring game \\(${percent} %\\)`), 60000);
  console.log(`start-up to the first read of the game: ${game.sinceStart(/status 0 Monitoring game/)} ms`);

  await game.startAutoPlay();
  const started = Date.now();
  await waitUntil(async () => {
    const s = await game.state();
    return s.games >= 1 && s.screen === 'play';
  }, 300000, 'a whole game and play again');
  console.log(`one game and play again in ${((Date.now() - started) / 1000).toFixed(1)} s`);

  const presses = await game.presses();
  const shown = checks.expectedStatistics(checks.finishedGames(presses));
  await waitUntil(() => (game.lastStatistics() || {}).games >= shown.games, 20000, 'the game counted');
  console.log(`presses on the page: ${presses.length}; statistics: ${JSON.stringify(game.lastStatistics())}`);
  const idle = checks.idlePresses(presses);
  if (idle.length) {
    console.log(JSON.stringify(presses.map((p, i) => ({ i, canvas: p.canvas, at: p.at, score: p.before.score, idle: idle.includes(p) }))));
    console.log(game.logLines(/ play moves=| decision /).join('\n'));
  }
  assert.equal(shown.games, 1, JSON.stringify(shown));
  assert.deepEqual(game.lastStatistics(), shown);
  assert.deepEqual(idle, [], 'presses that popped nothing');
  assert.ok(presses.some((p) => p.before.screen === 'result' && p.after.screen === 'play'), 'play again pressed');

  // Every press the page took was on the game's targets in the canvas's own pixels, and each on
  // the board at the point vantro aimed at on the screen (its log names no point for a button).
  const offTheGame = presses.filter((p) => !p.canvas ||
    checks.pressesOffTheGame([p.canvas], checks.gameTargets({ x: 0, y: 0 })).length > 0);
  assert.deepEqual(offTheGame, [], 'presses off the game');
  const { corner, missed } = pressesNotAimed(presses.filter((p) => p.before.screen === 'play'), game.clickPoints());
  console.log(`the canvas's corner on the screen: ${JSON.stringify(corner)}`);
  assert.deepEqual(missed, [], 'presses where vantro aimed none');
  assert.equal(game.vantroExit, null, 'vantro still runs');
});
