// AutoPlay on a Wayland desktop: the practice game in a native Wayland Chromium, vantro seeing
// the screen and pressing through the desktop portal after the user allowed both; whole games
// are played and vantro's statistics match what the page showed.
'use strict';

const { test, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { waitUntil } = require('../support/desktop');
const checks = require('../support/checks');
const { WaylandGame, skipReason } = require('../support/wayland');

const skip = skipReason();
let game = null;

after(async () => {
  if (game) await game.stop();
});

test('AutoPlay plays whole games through the portals and counts them as the page showed them', { skip, timeout: 600000 }, async () => {
  game = new WaylandGame();
  await game.openGame('seed=7');
  game.startVantro({ PlaySpeed: 1 });
  await game.approvePortalDialogs();
  await game.waitForLog(/status 0 Monitoring game\.\.\./, 60000);
  console.log(`start-up to the first read of the game: ${game.sinceStart(/status 0 Monitoring game/)} ms`);

  await game.startAutoPlay();
  await waitUntil(async () => {
    const s = await game.state();
    return s.games >= 2 && s.screen === 'play';
  }, 420000, 'two whole games');

  const presses = await game.presses();
  const shown = checks.expectedStatistics(checks.finishedGames(presses));
  assert.ok(shown.games >= 2, JSON.stringify(shown));
  await waitUntil(() => (game.lastStatistics() || {}).games >= shown.games, 20000, 'the games counted');
  console.log(`presses on the page: ${presses.length}; statistics: ${JSON.stringify(game.lastStatistics())}`);
  const idle = checks.idlePresses(presses);
  if (idle.length) console.log(JSON.stringify(presses.map((p, i) => ({ i, x: p.x, y: p.y, at: p.at, focused: p.focused, idle: idle.includes(p) }))));
  assert.deepEqual(idle, [], 'every press on the board popped a group');
  assert.ok(presses.some((p) => p.before.screen === 'result' && p.after.screen === 'play'), 'play again pressed');
  assert.deepEqual(game.lastStatistics(),
    checks.expectedStatistics(checks.finishedGames(presses).slice(0, game.lastStatistics().games)));
  assert.equal(game.vantroExit, null, 'vantro still runs');
  // The screen's choice is remembered with the options for the next start.
  assert.match(fs.readFileSync(game.configPath, 'utf8'), /\[Wayland\][^[]*ScreenShareToken\S*[0-9a-f-]{8}/);
});
