// Hints end to end: Show Hint marks a group that can be popped; Play Hint plays exactly one move.
'use strict';

const { test, after, before } = require('node:test');
const assert = require('node:assert/strict');
const { Desktop, skipReason, sleep, waitUntil } = require('./support/desktop');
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
  // The first press starts the search; once it has published its move, the next press answers
  // with it at once, and the decision line names the point shown.
  const answered = / decision .* moves=70 search=idle published=(-?\d+),(-?\d+)/;
  await waitUntil(() => {
    desktop.clickVantro('showHint');
    return sleep(1000).then(() => desktop.logLines(answered).length > 0);
  }, 30000, 'a hint with a published move');
  const lines = desktop.logLines(answered);
  const [x, y] = answered.exec(lines[lines.length - 1]).slice(1).map(Number);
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
