// The game as it moves: with the practice page bursting, rising, sliding and counting up as a
// browser game does, vantro plays whole games pressing only a settled board (no press while
// something moves, none that pops nothing) and counts each game as the page's final numbers
// say. With the page laying an advertisement, a banner and a "Still there?" box over the game,
// nothing lands on any of them and auto-play goes on once each is gone. The time per game with
// motion is measured against the still page and printed at the end.
'use strict';

const { test, afterEach, after } = require('node:test');
const assert = require('node:assert/strict');
const { Desktop, skipReason, waitUntil } = require('./support/desktop');
const checks = require('./support/checks');

const skip = skipReason();
let desktop = null;
// Seconds per game, by run, for the closing note.
const timings = {};

afterEach(async () => {
  if (desktop) await desktop.stop();
  desktop = null;
});

after(() => {
  const mean = (list) => list.reduce((a, b) => a + b, 0) / Math.max(1, list.length);
  const lines = Object.entries(timings).map(([run, seconds]) =>
    `${run}: ${seconds.map((s) => s.toFixed(1)).join(', ')} s (mean ${mean(seconds).toFixed(1)} s)`);
  if (timings['still, PlaySpeed 1'] && timings['moving, PlaySpeed 1']) {
    const ratio = mean(timings['moving, PlaySpeed 1']) / mean(timings['still, PlaySpeed 1']);
    lines.push(`moving / still at PlaySpeed 1: ${ratio.toFixed(2)}`);
  }
  if (lines.length) console.log(`time per game\n  ${lines.join('\n  ')}`);
});

// Opens the page (moving when `motion` is given), records the X server's presses and starts
// auto-play at `speed`; returns the page's screen origin.
async function startPlaying(query, speed, motion) {
  desktop = new Desktop();
  await desktop.start();
  if (motion) await desktop.openMovingGame(query, motion);
  else await desktop.openGame(query);
  const origin = await desktop.pageOrigin();
  await desktop.recordPresses();
  await desktop.startVantro({ PlaySpeed: speed, AlwaysHint: 0 });
  await desktop.waitForLog(/status 0 Monitoring game\.\.\./, 60000);
  desktop.clickVantro('autoPlay');
  await desktop.waitForLog(/ auto-play on/, 10000);
  return origin;
}

// Waits for `games` whole games; after each, vantro's statistics must equal what the page's
// result screens said. Returns the seconds each game after the first took (result to result).
async function playGames(games) {
  const ends = [];
  for (let game = 1; game <= games; game++) {
    await waitUntil(async () => (await desktop.state()).games >= game, 180000, `game ${game}`);
    ends.push(Date.now());
    const expected = checks.expectedStatistics(checks.finishedGames(await desktop.presses()).slice(0, game));
    await waitUntil(() => (desktop.lastStatistics() || {}).games >= game, 20000, `game ${game} counted`);
    assert.deepEqual(desktop.lastStatistics(), expected, `statistics after game ${game}`);
  }
  return ends.slice(1).map((end, n) => (end - ends[n]) / 1000);
}

// Every press on the board popped a group, none came while something moved, and every press
// the X server took landed on the game.
async function assertPressedOnlyWhenSettled(origin) {
  const presses = await desktop.presses();
  const idle = checks.idlePresses(presses);
  assert.deepEqual(idle, [],
    `presses that popped nothing; vantro's clicks there:\n${desktop.clicksNear(idle)}`);
  const moving = await desktop.motionPresses();
  assert.equal(moving.count, 0, `presses during an animation: ${JSON.stringify(moving.presses)}`);
  assert.deepEqual(checks.pressesOffTheGame(desktop.xPresses(), checks.gameTargets(origin)), []);
  assert.deepEqual(desktop.logLines(/ auto-play stopped/), []);
  assert.ok(desktop.vantroAlive());
}

test('the still page, three games at PlaySpeed 1, for the time per game', { skip, timeout: 600000 }, async () => {
  const origin = await startPlaying('seed=7', 1);
  timings['still, PlaySpeed 1'] = await playGames(3);
  await assertPressedOnlyWhenSettled(origin);
});

test('moving: ten games in a row at PlaySpeed 1, pressed only when settled, counted right', { skip, timeout: 1200000 }, async () => {
  const origin = await startPlaying('seed=7', 1, {});
  timings['moving, PlaySpeed 1'] = await playGames(10);
  await assertPressedOnlyWhenSettled(origin);
  assert.ok((await desktop.animations()).some((a) => a.kind === 'count'), 'the result screens counted up');
});

test('moving: three games at PlaySpeed 5', { skip, timeout: 900000 }, async () => {
  const origin = await startPlaying('seed=13', 5, {});
  timings['moving, PlaySpeed 5'] = await playGames(3);
  await assertPressedOnlyWhenSettled(origin);
});

test('an advertisement, a banner and a "Still there?" box: nothing pressed on them, play goes on', { skip, timeout: 900000 }, async () => {
  // Advertisements before the second and the third game, each gone after 3 s (shorter than a
  // cover may last before auto-play stops), its close button after 1.5 s.
  const origin = await startPlaying('seed=21', 1, { ad: '2,3', adtime: 3000, adclose: 1500 });
  await waitUntil(async () => (await desktop.state()).games >= 1, 180000, 'game 1');

  // In the second game, once the advertisement is gone and vantro plays again: the banner over
  // the board's three left columns, then the box, each for 3 s; auto-play goes on after each.
  // (Covers back to back would add up to one that stays, which stops auto-play.)
  const pressedAfter = async (count) => (await desktop.presses()).length > count;
  let pressed = (await desktop.presses()).length;
  for (const kind of ['banner', 'still']) {
    await waitUntil(async () => {
      const s = await desktop.state();
      return s.screen === 'play' && s.covered.length === 0 && !s.moving && (await pressedAfter(pressed));
    }, 60000, `vantro playing the second game before the ${kind}`);
    await desktop.showOverlay(kind, { for: 3000, columns: 3 });
    const pressedBefore = (await desktop.presses()).length;
    pressed = pressedBefore;
    await waitUntil(async () => (await desktop.state()).covered.length === 0, 20000, `the ${kind} gone`);
    await waitUntil(async () => (await desktop.presses()).length > pressedBefore || (await desktop.state()).games >= 2,
      30000, `auto-play going on after the ${kind}`);
  }
  await playGames(3);

  const overlays = await desktop.overlays();
  assert.deepEqual(overlays.map((o) => o.kind).sort(), ['ad', 'ad', 'banner', 'still']);
  const onOverlays = await desktop.overlayPresses();
  assert.equal(onOverlays.count, 0, `presses the page took on its overlays: ${JSON.stringify(onOverlays.presses)}`);
  // The X server's record says the same: none of its presses fell on an overlay while shown.
  // The play-again press that brings an advertisement up is recorded a little after the page
  // showed it; only presses from 300 ms into an overlay's time count against vantro.
  const shown = overlays.map((o) => ({ ...o, start: o.start + 300 }));
  assert.deepEqual(checks.pressesOnOverlays(desktop.xPresses(), shown, origin, 150), []);
  assert.ok(desktop.logLines(/ status 0 Game covered$/).length > 0, 'the state line said "Game covered"');
  await assertPressedOnlyWhenSettled(origin);
});
