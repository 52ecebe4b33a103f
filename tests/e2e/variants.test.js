// The game's variants end to end: the Facebook-hosted page (its own play-again button), small
// balloons, crates and sand bags are played; on the framed page the game is found but no board
// is read, so nothing on it is clicked; a page whose pops show a second late is played on.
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

async function autoPlay(query, { recordPresses = false } = {}) {
  desktop = new Desktop();
  await desktop.start();
  await desktop.openGame(query);
  if (recordPresses) await desktop.recordPresses();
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
  await autoPlay('seed=4&layout=framed', { recordPresses: true });
  await sleep(8000);
  assert.deepEqual(await desktop.presses(), []);
  // Nor anywhere else on the screen: the X server took no press but the test's own.
  assert.deepEqual(desktop.xPresses(), []);
  assert.ok(desktop.vantroAlive());
});

test('a page that shows its pops a second late is played on, not taken for a game that does not respond', { skip, timeout: 240000 }, async () => {
  await autoPlay('seed=12&pop=1000', { recordPresses: true });
  // The page changes its board a second after the press, so the pops are counted on the page.
  const balloons = (state) => [...state.board].filter((c) => '12345'.includes(c)).length;
  const first = balloons(await desktop.state());
  await waitUntil(async () => {
    const state = await desktop.state();
    return state.games > 0 || balloons(state) <= first - 16;
  }, 180000, 'eight pops');
  assert.deepEqual(desktop.logLines(/ auto-play stopped/), []);
  // The presses the page ignored while a pop was showing were on the game's balloons all the same.
  const presses = await desktop.presses();
  assert.equal(desktop.xPresses().length, presses.length, 'presses that missed the page');
  assert.ok(desktop.vantroAlive());
});
