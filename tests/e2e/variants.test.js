// The game's variants end to end: the Facebook-hosted page (its own play-again button), small
// balloons, crates and sand bags are played; on the framed page the game is found but no board
// is read, so nothing on it is clicked.
'use strict';

const { test, afterEach } = require('node:test');
const assert = require('node:assert/strict');
const { Desktop, skipReason, waitUntil, sleep } = require('./support/desktop');
const checks = require('./support/checks');

const skip = skipReason();
let desktop = null;

afterEach(async () => {
  if (desktop) await desktop.stop();
  desktop = null;
});

async function autoPlay(query) {
  desktop = new Desktop();
  await desktop.start();
  await desktop.openGame(query);
  await desktop.startVantro({ PlaySpeed: 1 });
  await desktop.waitForLog(/status 0 Monitoring game\.\.\./, 60000);
  desktop.clickVantro('autoPlay');
  await desktop.waitForLog(/ auto-play on/, 10000);
}

function poppedOrPicked(presses) {
  return presses.filter((p) => p.before.screen === 'play' && p.after &&
    (p.after.board !== p.before.board || p.after.score !== p.before.score));
}

const played = [
  { name: 'the Facebook-hosted game, through its play-again button', query: 'seed=5&layout=facebook', games: 1 },
  { name: 'small balloons', query: 'seed=8&size=small', games: 1 },
  { name: 'crates and sand bags, the bags picked up first', query: 'seed=9&objects=3&items=3', games: 0 },
];

for (const c of played) {
  test(`AutoPlay plays ${c.name}`, { skip, timeout: 300000 }, async () => {
    await autoPlay(c.query);
    if (c.games) {
      await waitUntil(async () => {
        const s = await desktop.state();
        return s.games >= c.games && s.screen === 'play';
      }, 240000, `${c.games} whole game and play again`);
    } else {
      await waitUntil(async () => poppedOrPicked(await desktop.presses()).length >= 6, 120000, 'six moves');
    }
    const presses = await desktop.presses();
    assert.deepEqual(checks.idlePresses(presses), []);
    if (c.query.includes('items=')) {
      // Each sand bag is worth 50 points and leaves the board as it was.
      const picked = presses.filter((p) => p.after && p.after.board === p.before.board && p.after.score === p.before.score + 50);
      assert.equal(picked.length, 3);
      assert.ok(presses.slice(0, 3).every((p) => picked.includes(p)), 'sand bags before balloons');
    }
    assert.deepEqual(checks.clicksOutside(desktop.clickPoints(), [desktop.windowRect()]), []);
    assert.ok(desktop.vantroAlive());
  });
}

test('on the framed page the game is found and nothing is clicked', { skip, timeout: 120000 }, async () => {
  await autoPlay('seed=4&layout=framed');
  await sleep(8000);
  assert.deepEqual(await desktop.presses(), []);
  assert.ok(desktop.vantroAlive());
});
