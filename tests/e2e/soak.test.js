// A soak: twenty games in a row at the fastest play speed, none stuck, vantro's memory steady,
// while another window is moved over part of the board and away again every few seconds. Every
// button press the X server takes must land on the game, and none under that window while it
// lay over the game.
'use strict';

const { test, after } = require('node:test');
const assert = require('node:assert/strict');
const { Desktop, skipReason, waitUntil, sleep } = require('./support/desktop');
const checks = require('./support/checks');

const skip = skipReason();
const GAMES = Number(process.env.VANTRO_SOAK_GAMES || 20);
// Shorter than the time a cover may last before auto-play stops for it.
const COVERED_MS = 1500;
const UNCOVERED_MS = 3000;
let desktop = null;

after(async () => {
  if (desktop) await desktop.stop();
});

// Moves a window of the game's blue over the board's upper rows and away again until told to
// stop; returns when and where it lay over the game (from once it settled there, so a press
// already under way when it came is not counted against vantro).
function moveACoverOverTheGame(origin, stopped) {
  const over = { left: origin.x + 40, top: origin.y + 140, right: origin.x + 250, bottom: origin.y + 300 };
  const parked = { left: 1450, top: 600 };
  const spells = [];
  const done = (async () => {
    const cover = await desktop.coverWindow({ ...parked, right: parked.left + 210, bottom: parked.top + 160 }, '0053B9');
    const window = desktop.windowNamed('^Kept above$');
    try {
      while (!stopped()) {
        desktop.xdotool('windowmove', window, over.left, over.top);
        const rect = await desktop.settledRect(window, (r) => r.left < parked.left - 100);
        await sleep(100);
        const from = Date.now();
        await sleep(COVERED_MS);
        spells.push({ rect, from, to: Date.now() });
        desktop.xdotool('windowmove', window, parked.left, parked.top);
        await desktop.settledRect(window, (r) => r.left >= parked.left - 20);
        await sleep(UNCOVERED_MS);
      }
    } finally {
      cover.kill();
    }
  })();
  return { spells, done };
}

test(`${GAMES} games in a row with a window moved over the board and away, none stuck, memory steady`, { skip, timeout: 1500000 }, async () => {
  desktop = new Desktop();
  await desktop.start({ screen: '1700x1000' });
  await desktop.openGame('seed=31');
  const origin = await desktop.pageOrigin();
  await desktop.recordPresses();
  await desktop.startVantro({ PlaySpeed: 1, AlwaysHint: 0 });
  desktop.xdotool('windowmove', desktop.vantroWindow, 1360, 40);
  await desktop.waitForLog(/status 0 Monitoring game\.\.\./, 60000);
  desktop.clickVantro('autoPlay');
  await desktop.waitForLog(/ auto-play on/, 10000);

  let finished = false;
  const mover = moveACoverOverTheGame(origin, () => finished);
  const resident = [];
  try {
    for (let game = 1; game <= GAMES; game++) {
      // No game of the practice page needs three minutes, even with the board covered a third
      // of the time, so a longer one is a stuck state.
      await waitUntil(async () => (await desktop.state()).games >= game, 180000, `game ${game}`);
      resident.push(desktop.residentKb());
    }
  } finally {
    finished = true;
    await mover.done;
  }
  const presses = await desktop.presses();
  const games = checks.finishedGames(presses);
  const left = presses.filter((p) => p.after && p.after.screen === 'result' && p.before.screen === 'play')
    .map((p) => [...p.after.board].filter((c) => '12345'.includes(c)).length);
  const pressed = desktop.xPresses();
  const offTheGame = checks.pressesOffTheGame(pressed, checks.gameTargets(origin));
  const inside = (p, r) => p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
  const underTheCover = mover.spells.flatMap((spell) =>
    pressed.filter((p) => p.at >= spell.from && p.at <= spell.to && inside(p, spell.rect)));
  const settled = resident.slice(Math.min(4, resident.length - 1));
  const growth = settled[settled.length - 1] - settled[0];
  console.log(`soak: ${games.length} games, balloons left ${left.join(',')}, mean ` +
    `${(left.reduce((a, b) => a + b, 0) / Math.max(1, left.length)).toFixed(2)}, cleared ` +
    `${left.filter((n) => n === 0).length}; the cover came ${mover.spells.length} times; ` +
    `${pressed.length} presses, outside the game: ${offTheGame.length + underTheCover.length}; ` +
    `VmRSS kB after each game ${resident.join(',')}`);
  assert.deepEqual(offTheGame, [], 'presses off the game');
  assert.deepEqual(underTheCover, [], 'presses under the window over the game');
  assert.ok(mover.spells.length >= GAMES, 'the cover came at least once a game');
  assert.deepEqual(desktop.logLines(/ auto-play stopped/), []);
  assert.deepEqual(checks.idlePresses(presses), []);
  // After the first games have warmed the caches, resident memory may not keep climbing.
  assert.ok(growth < 4096, `VmRSS grew by ${growth} kB over ${settled.length} games`);
  assert.ok(desktop.vantroAlive());
});
