// A soak: twenty games in a row at the fastest play speed, none stuck, vantro's memory steady.
'use strict';

const { test, after } = require('node:test');
const assert = require('node:assert/strict');
const { Desktop, skipReason, waitUntil } = require('./support/desktop');
const checks = require('./support/checks');

const skip = skipReason();
const GAMES = Number(process.env.VANTRO_SOAK_GAMES || 20);
let desktop = null;

after(async () => {
  if (desktop) await desktop.stop();
});

test(`${GAMES} games in a row without a stuck state, memory steady`, { skip, timeout: 1200000 }, async () => {
  desktop = new Desktop();
  await desktop.start();
  await desktop.openGame('seed=31');
  await desktop.startVantro({ PlaySpeed: 1, AlwaysHint: 0 });
  await desktop.waitForLog(/status 0 Monitoring game\.\.\./, 60000);
  desktop.clickVantro('autoPlay');
  await desktop.waitForLog(/ auto-play on/, 10000);

  const resident = [];
  for (let game = 1; game <= GAMES; game++) {
    // No game of the practice page needs two minutes, so a longer one is a stuck state.
    await waitUntil(async () => (await desktop.state()).games >= game, 120000, `game ${game}`);
    resident.push(desktop.residentKb());
  }
  const presses = await desktop.presses();
  const games = checks.finishedGames(presses);
  const left = games.length ? presses.filter((p) => p.after && p.after.screen === 'result' && p.before.screen === 'play')
    .map((p) => [...p.after.board].filter((c) => '12345'.includes(c)).length) : [];
  const settled = resident.slice(Math.min(4, resident.length - 1));
  const growth = settled[settled.length - 1] - settled[0];
  console.log(`soak: ${games.length} games, balloons left ${left.join(',')}, mean ` +
    `${(left.reduce((a, b) => a + b, 0) / left.length).toFixed(2)}, cleared ${left.filter((n) => n === 0).length}; ` +
    `VmRSS kB after each game ${resident.join(',')}`);
  assert.deepEqual(checks.idlePresses(presses), []);
  // After the first games have warmed the caches, resident memory may not keep climbing.
  assert.ok(growth < 4096, `VmRSS grew by ${growth} kB over ${settled.length} games`);
  assert.ok(desktop.vantroAlive());
});
