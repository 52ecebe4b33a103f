// AutoPlay end to end: vantro plays whole games of the practice game in Chromium, every click
// pops a real group, play again is clicked, and its statistics match what the page showed.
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

async function startPlaying(query, options) {
  desktop = new Desktop();
  await desktop.start();
  await desktop.openGame(query);
  await desktop.startVantro(options);
  await desktop.waitForLog(/status 0 Monitoring game\.\.\./, 60000);
  desktop.clickVantro('autoPlay');
  await desktop.waitForLog(/ auto-play on/, 10000);
}

test('AutoPlay plays whole games, plays again and counts them as the page showed them', { skip, timeout: 300000 }, async () => {
  await startPlaying('seed=7', { PlaySpeed: 1 });
  // Two games finished and the third begun: play again was clicked each time.
  await waitUntil(async () => {
    const s = await desktop.state();
    return s.games >= 2 && s.screen === 'play';
  }, 240000, 'two whole games');
  const shown = checks.expectedStatistics(checks.finishedGames(await desktop.presses()));
  assert.ok(shown.games >= 2, JSON.stringify(shown));
  await waitUntil(() => (desktop.lastStatistics() || {}).games >= shown.games, 20000, 'the games counted');

  const presses = await desktop.presses();
  assert.deepEqual(checks.idlePresses(presses), [], 'every click on the board popped a group');
  assert.ok(presses.some((p) => p.before.screen === 'result' && p.after.screen === 'play'), 'play again clicked');
  assert.deepEqual(desktop.lastStatistics(), checks.expectedStatistics(checks.finishedGames(presses).slice(0, shown.games)));
  assert.deepEqual(checks.clicksOutside(desktop.clickPoints(), [desktop.windowRect()]), []);
  assert.ok(desktop.vantroAlive());
});

test('with Always play again off auto-play stops at game over', { skip, timeout: 300000 }, async () => {
  await startPlaying('seed=11', { PlaySpeed: 1, AlwaysPlayAgain: 0 });
  await waitUntil(async () => (await desktop.state()).games >= 1, 240000, 'a whole game');
  await desktop.waitForLog(/ auto-play off/, 20000);
  await sleep(5000);
  const state = await desktop.state();
  assert.equal(state.screen, 'result');
  assert.equal(state.games, 1);
  assert.deepEqual(checks.idlePresses(await desktop.presses()), []);
  assert.ok(desktop.vantroAlive());
});
