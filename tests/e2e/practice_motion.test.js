// The practice page itself, moving and covered, driven by Playwright's own presses (no vantro):
// a still page pops at once as it always did; with motion a pop bursts, the balloons rise and the
// columns slide, a finished game's result screen fades in and counts up, each animation logged
// with its times, and presses meanwhile are ignored and logged; the site's overlays take every
// press on them and pass none to the game.
'use strict';

const { execFileSync } = require('node:child_process');
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { Desktop, skipReason, sleep, waitUntil, practiceQuery } = require('./support/desktop');
const checks = require('./support/checks');

const skip = skipReason();
let desktop = null;
let page = null;

// Rows top first. Column 0 and the cell right of its top are one group of eight 1s: popping it
// lets column 1 rise by a row and empties column 0, so the columns slide left; groups remain.
const RISE_AND_SLIDE = ['1122334', '1234523', '1345234', '1452345', '1523452', '1234523', '1345234'].join('');
// Two balloons left: popping them clears the board and ends the game (510 points, 10 tokens).
const LAST_PAIR = `11${'0'.repeat(47)}`;
const EMPTY = '0'.repeat(49);

// Large balloons' cell centres and the ordinary layout's play-again button, in page pixels
// (practice/index.html describes them from its anchor at (352, 400)).
const cell = (row, column) => ({ x: 55 + 45 * column, y: 153 + 45 * row });
const PLAY_AGAIN = { x: 422, y: 400 };
const SKY = { left: 18, top: 14, right: 345, bottom: 457 };  // the panel the board is drawn in
const CANVAS = { left: 0, top: 0, right: 920, bottom: 520 };

before(async () => {
  if (skip) return;
  desktop = new Desktop();
  await desktop.start();
  page = await desktop.openGame('seed=7');
});

after(async () => {
  if (desktop) await desktop.stop();
});

const press = (point) => page.mouse.click(point.x, point.y);
const within = (p, r) => p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;

// A digest of the canvas's pixels in a rectangle.
function picture(rect) {
  return page.evaluate((r) => {
    const data = document.getElementById('game').getContext('2d')
      .getImageData(r.left, r.top, r.right - r.left, r.bottom - r.top).data;
    let h = 2166136261;
    for (let i = 0; i < data.length; i++) h = Math.imul(h ^ data[i], 16777619);
    return (h >>> 0).toString(16);
  }, rect);
}

// What the still page draws in a rectangle for a query.
async function stillPicture(query, rect) {
  await desktop.loadGame(query);
  return picture(rect);
}

// Each animation lasted about as long as asked: a busy machine fires timers late, never early.
function assertDurations(animations, expected) {
  assert.deepEqual(animations.map((a) => a.kind), expected.map(([kind]) => kind));
  animations.forEach((a, n) => {
    const took = a.end - a.start;
    const [kind, ms] = expected[n];
    assert.ok(took >= ms - 5 && took <= ms + 200, `${kind} took ${took} ms, ${ms} asked`);
    if (n > 0) assert.equal(a.start, animations[n - 1].end, `${kind} follows ${animations[n - 1].kind}`);
  });
}

async function waitForAnimation(kind) {
  await waitUntil(async () => (await desktop.animations()).some((a) => a.kind === kind), 5000, `the ${kind}`);
}

test('without options a pop shows at once, as before, and nothing is logged as moving', { skip, timeout: 60000 }, async () => {
  await desktop.loadGame(`board=${RISE_AND_SLIDE}`);
  const start = await desktop.state();
  assert.equal(start.motion, false);
  await press(cell(3, 0));
  const popped = await desktop.state();
  assert.notEqual(popped.board, start.board);
  assert.equal(popped.score, 280);
  assert.equal(popped.moving, false);
  assert.deepEqual([popped.animations, popped.motionPresses, popped.covered, popped.overlayPresses], [[], 0, [], 0]);
  assert.match(await page.title(), /\|screen=play;board=[0-5o]{49};score=280;tokens=0;games=0$/);
  assert.equal(await page.locator('#covers').count(), 0, 'no overlay layer on a still page');
  const drawn = await picture(SKY);
  assert.equal(await stillPicture(`board=${popped.board}`, SKY), drawn, 'drawn as a page that starts with that board');
});

test('a pop bursts, the balloons rise and the columns slide, each logged with its time', { skip, timeout: 60000 }, async () => {
  await desktop.loadGame(practiceQuery(`board=${RISE_AND_SLIDE}`, { motion: 1 }));
  await press(cell(3, 0));
  const pressed = await desktop.state();
  assert.equal(pressed.moving, true);
  assert.equal(pressed.score, 280, 'the game counts the pop at the press; only the picture follows');
  const settled = await desktop.waitUntilStill();
  assert.equal(settled.board, pressed.board);
  assertDurations(settled.animations, [['burst', 200], ['rise', 300], ['slide', 300]]);
  assert.ok(settled.animations.every((a) => !a.pressed && a.presses === 0));
  const drawn = await picture(SKY);
  assert.equal(await stillPicture(`board=${settled.board}`, SKY), drawn, 'the motion ends on the still picture');
});

test('in the middle of a rise the board is neither the old one nor the new one', { skip, timeout: 60000 }, async () => {
  await desktop.loadGame(practiceQuery(`board=${RISE_AND_SLIDE}`, { motion: 1, burst: 100, rise: 3000, slide: 3000 }));
  const before = await picture(SKY);
  await press(cell(3, 0));
  await waitForAnimation('rise');
  await sleep(1000);
  const rising = await picture(SKY);
  assert.equal((await desktop.animations()).at(-1).kind, 'rise');
  const settled = await desktop.waitUntilStill();
  const after = await picture(SKY);
  assert.notEqual(rising, before);
  assert.notEqual(rising, after);
  assertDurations(settled.animations, [['burst', 100], ['rise', 3000], ['slide', 3000]]);
});

test('a press during an animation is ignored and logged with it; once still, the page takes presses again', { skip, timeout: 60000 }, async () => {
  await desktop.loadGame(practiceQuery(`board=${RISE_AND_SLIDE}`, { motion: 1, burst: 1000 }));
  await press(cell(3, 0));
  const popped = await desktop.state();
  // A group of the new board, pressed while the old one still bursts.
  const target = await page.evaluate(() => {
    /* global groupOf, game, cellCentre */
    for (let i = 0; i < 49; i++) if (groupOf(game.board, i).length >= 2) return cellCentre(Math.floor(i / 7), i % 7);
    return null;
  });
  await press({ x: target[0], y: target[1] });
  const ignored = await desktop.state();
  assert.equal(ignored.board, popped.board);
  assert.equal(ignored.score, popped.score);
  const motionPresses = await desktop.motionPresses();
  assert.equal(motionPresses.count, 1);
  const [burst] = await desktop.animations();
  assert.equal(burst.kind, 'burst');
  assert.equal(burst.pressed, true);
  assert.equal(burst.presses, 1);
  assert.deepEqual({ ...motionPresses.presses[0], at: 0 }, { kind: 'burst', at: 0, x: target[0], y: target[1] });
  assert.ok(motionPresses.presses[0].at >= burst.start && (burst.end === null || motionPresses.presses[0].at <= burst.end));
  // The record every e2e test keeps sees it as a press that did nothing.
  const idle = checks.idlePresses(await desktop.presses());
  assert.equal(idle.length, 1);
  assert.equal(idle[0].before.board, popped.board);

  await desktop.waitUntilStill();
  await press({ x: target[0], y: target[1] });
  assert.notEqual((await desktop.state()).board, popped.board, 'a still page pops again');
  assert.equal((await desktop.motionPresses()).count, 1);
});

test('the result screen fades in and counts its numbers up; play again is ignored until it is done', { skip, timeout: 60000 }, async () => {
  await desktop.loadGame(practiceQuery(`board=${LAST_PAIR}`, { motion: 1 }));
  await press(cell(0, 0));
  const finished = await desktop.state();
  assert.deepEqual([finished.screen, finished.score, finished.tokens, finished.games], ['result', 510, 10, 1],
    'the final numbers are the game\'s from the press');
  await waitForAnimation('count');
  await sleep(300);
  const counting = await picture(CANVAS);
  await press(PLAY_AGAIN);
  const stillCounting = await desktop.state();
  assert.equal(stillCounting.screen, 'result', 'play again while counting');
  assert.equal((await desktop.motionPresses()).presses[0].kind, 'count');

  const done = await desktop.waitUntilStill();
  assertDurations(done.animations, [['burst', 200], ['fade', 300], ['count', 1500]]);
  const final = await picture(CANVAS);
  assert.notEqual(counting, final, 'numbers still counting show less than the final ones');
  await press(PLAY_AGAIN);
  const next = await desktop.state();
  assert.deepEqual([next.screen, next.games, next.score], ['play', 1, 0]);
  assert.equal(await stillPicture(`board=${EMPTY}&screen=result&score=510&tokens=10&games=1`, CANVAS), final,
    'the counted screen is the still result screen');
});

// Colours a reader of the game tests: the balloons', the crate's, the play-again button's.
const GAME_COLOURS = [[0, 83, 185], [179, 49, 47], [71, 216, 81], [202, 191, 69], [152, 85, 234],
  [222, 132, 41], [254, 226, 2], [255, 150, 0]];

// The pixels of the overlay's screen area that lie near a game colour (ImageMagick decodes the
// screenshot).
async function gameColouredPixels(rect) {
  const png = await page.screenshot({ clip: { x: rect.left, y: rect.top, width: rect.right - rect.left, height: rect.bottom - rect.top } });
  const rgb = execFileSync('convert', ['png:-', '-depth', '8', 'rgb:-'], { input: png, maxBuffer: 1 << 24 });
  let near = 0;
  for (let i = 0; i + 2 < rgb.length; i += 3) {
    if (GAME_COLOURS.some((c) => Math.max(...c.map((v, k) => Math.abs(v - rgb[i + k]))) <= 24)) near++;
  }
  return near;
}

// Each overlay, shown when the test says, takes a press on the board beneath it: counted as a
// press on the overlay, nothing popped. A press beside a banner still reaches the game.
const overlayCases = [
  { kind: 'ad', options: { for: 0 }, covered: cell(0, 4) },
  { kind: 'banner', options: {}, covered: cell(3, 0), beside: cell(0, 4) },
  { kind: 'still', options: {}, covered: cell(0, 4) },
];

for (const c of overlayCases) {
  test(`a press on the ${c.kind} overlay is counted as one and pops nothing`, { skip, timeout: 60000 }, async () => {
    await desktop.loadGame(`board=${RISE_AND_SLIDE}`);
    const rect = await desktop.showOverlay(c.kind, c.options);
    assert.ok(within(c.covered, rect), 'the pressed point lies on the overlay');
    const start = await desktop.state();
    assert.deepEqual(start.covered, [c.kind]);
    assert.equal(await gameColouredPixels(rect), 0, 'no pixel of the overlay in a colour of the game');
    await press(c.covered);
    const covered = await desktop.state();
    assert.equal(covered.board, start.board);
    assert.equal(covered.score, start.score);
    const onOverlay = await desktop.overlayPresses();
    assert.equal(onOverlay.count, 1);
    assert.deepEqual({ ...onOverlay.presses[0], at: 0 },
      { kind: c.kind, part: 'body', at: 0, x: c.covered.x, y: c.covered.y, button: 0 });
    assert.equal((await desktop.overlays())[0].presses, 1);
    if (c.beside) {
      await press(c.beside);
      assert.notEqual((await desktop.state()).board, start.board, 'a press beside the banner pops');
    }
    assert.equal(await desktop.hideOverlay(c.kind), true);
    const [shown] = await desktop.overlays();
    assert.ok(shown.end >= shown.start);
    assert.deepEqual((await desktop.state()).covered, []);
  });
}

test('the advertisement\'s close button shows late; it and the box\'s buttons close them, each press counted', { skip, timeout: 60000 }, async () => {
  await desktop.loadGame(`board=${RISE_AND_SLIDE}`);
  const shownAt = Date.now();
  await desktop.showOverlay('ad', { closeAfter: 1500, for: 0 });
  const close = page.locator('.ad-close');
  assert.equal(await close.isVisible(), false);
  await close.waitFor({ state: 'visible', timeout: 5000 });
  assert.ok(Date.now() - shownAt >= 1400, 'the close button waited');
  await close.click();
  await desktop.showOverlay('still');
  await page.getByText('Keep playing').click();
  const s = await desktop.state();
  assert.deepEqual(s.covered, []);
  assert.deepEqual(s.overlayPressLog.map((p) => `${p.kind} ${p.part}`), ['ad close', 'still stay']);
  assert.equal(s.board, RISE_AND_SLIDE);
});

test('the query shows an advertisement before the games it names, and the banner and the box when it says', { skip, timeout: 60000 }, async () => {
  await desktop.loadGame(`board=${LAST_PAIR}&ad=1,2&adtime=800&adclose=300&banner=1000,300,1000&still=2400,300`);
  const loaded = await desktop.state();
  assert.deepEqual(loaded.covered, ['ad'], 'an advertisement before the first game');
  // Times from the page's start, when the advertisement showed and the others were set; the
  // banner is hidden before its third showing, due at 3000 ms.
  const origin = loaded.overlays[0].start;
  await page.waitForFunction((t) => performance.timeOrigin + performance.now() >= t, origin + 2850);
  await desktop.hideOverlay('banner');
  const shown = (await desktop.overlays()).map((o) => ({ ...o, start: o.start - origin, took: o.end - o.start }));
  const times = (kind) => shown.filter((o) => o.kind === kind);
  const expected = { ad: [[0, 800]], banner: [[1000, 300], [2000, 300]], still: [[2400, 300]] };
  for (const [kind, showings] of Object.entries(expected)) {
    assert.equal(times(kind).length, showings.length, `${kind} shown ${times(kind).length} times`);
    times(kind).forEach((o, n) => {
      const [at, lasting] = showings[n];
      assert.ok(o.start >= at - 5 && o.start <= at + 300, `${kind} shown at ${o.start} ms, ${at} asked`);
      assert.ok(o.took >= lasting - 5 && o.took <= lasting + 200, `${kind} shown for ${o.took} ms, ${lasting} asked`);
    });
  }
  assert.deepEqual(times('banner')[0].rect, { left: 18, top: 130, right: 169, bottom: 454 }, 'the banner over three columns');

  await press(cell(0, 0));
  await press(PLAY_AGAIN);
  assert.deepEqual((await desktop.state()).covered, ['ad'], 'an advertisement between games');
});
