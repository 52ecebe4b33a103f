// Hints end to end: Show Hint marks a group that can be popped; Play Hint plays exactly one move.
'use strict';

const { test, after, before } = require('node:test');
const assert = require('node:assert/strict');
const { Desktop, skipReason, sleep } = require('./support/desktop');
const checks = require('./support/checks');

const skip = skipReason();
let desktop = null;

before(async () => {
  if (skip) return;
  desktop = new Desktop();
  await desktop.start();
  await desktop.openGame('seed=3');
  await desktop.startVantro({ AlwaysHint: 0 });
  await desktop.waitForLog(/status 0 Monitoring game\.\.\./, 60000);
});

after(async () => {
  if (desktop) await desktop.stop();
});

test('Show Hint marks a poppable group', { skip, timeout: 60000 }, async () => {
  const origin = await desktop.pageOrigin();
  const decisions = desktop.logLines(/ decision .* published=/).length;
  desktop.clickVantro('showHint');
  await desktop.waitForLog(/ decision .* published=/, 20000, decisions);
  // The hint settles once the search has run; take the latest one.
  await sleep(1500);
  const lines = desktop.logLines(/ decision .* published=(-?\d+),(-?\d+)/);
  const [x, y] = / published=(-?\d+),(-?\d+)/.exec(lines[lines.length - 1]).slice(1).map(Number);
  const frame = desktop.windowRect();
  const point = { x: frame.left + x - origin.x, y: frame.top + y - origin.y };
  assert.ok((await desktop.groupSizeAt(point)) >= 2, `hint at page point ${JSON.stringify(point)}`);
  assert.deepEqual(await desktop.presses(), [], 'a hint does not click');
});

test('Play Hint plays exactly one move', { skip, timeout: 60000 }, async () => {
  const board = (await desktop.state()).board;
  desktop.clickVantro('playHint');
  await sleep(4000);
  const presses = await desktop.presses();
  assert.equal(presses.length, 1, JSON.stringify(presses));
  assert.equal(presses[0].before.board, board);
  assert.deepEqual(checks.idlePresses(presses), []);
  assert.deepEqual(checks.clicksOutside(desktop.clickPoints(), [desktop.windowRect()]), []);
});
