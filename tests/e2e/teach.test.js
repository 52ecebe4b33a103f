// Teaching Vantro a differently drawn game through its window, as a user would: the practice
// page in its other artwork (art=alt), which Vantro does not see with the pictures it carries;
// the "Teach Vantro this game" window, opened from the Options menu, takes the result screens
// and a board; after Keep, Vantro auto-plays that page and counts its games right.
'use strict';

const fs = require('node:fs');
const { execFileSync } = require('node:child_process');
const path = require('node:path');
const { test, after } = require('node:test');
const assert = require('node:assert/strict');
const { Desktop, skipReason, waitUntil, sleep } = require('./support/desktop');
const checks = require('./support/checks');

const skip = skipReason();
let desktop = null;

after(async () => {
  if (desktop) await desktop.stop();
});

// What the user shows, in the order the window asks for it. Between them the two result screens
// show every digit of both fonts.
const SHOTS = [
  { screen: 'result', query: 'seed=5&screen=result&score=1234567&tokens=890', score: 1234567, tokens: 890 },
  { screen: 'result', query: 'seed=6&screen=result&score=890&tokens=45', score: 890, tokens: 45 },
  { screen: 'board-large', query: 'seed=1' },
];

async function show(query) {
  await desktop.page.goto(`file://${path.resolve(__dirname, '..', '..', 'practice', 'index.html')}?hooks=1&art=alt&${query}`);
  await sleep(300);
}

// Keys typed into the window, brought to the front first, as the user would.
function keys(window, ...sequence) {
  desktop.xdotool('windowactivate', '--sync', window);
  for (const key of sequence) desktop.xdotool('key', '--clearmodifiers', key);
}

function typeInto(window, mnemonic, text) {
  keys(window, mnemonic, 'ctrl+a', 'BackSpace');
  desktop.xdotool('type', '--delay', '30', text);
}

test('taught through its window, Vantro plays the differently drawn page', { skip, timeout: 300000 }, async () => {
  desktop = new Desktop();
  await desktop.start();
  await desktop.openGame('art=alt&seed=1');
  await desktop.startVantro({ PlaySpeed: 1 });
  // With the pictures it carries, Vantro does not see this game.
  await desktop.waitForLog(/status 0 (searching for game area|Game Not Found)/, 60000);
  assert.equal(desktop.logLines(/status 0 Monitoring game/).length, 0);

  // Options > Teach Vantro this game...: the menu's first title, then its second item.
  desktop.xdotool('windowactivate', '--sync', desktop.vantroWindow);
  desktop.xdotool('mousemove', '--window', desktop.vantroWindow, 25, 10);
  desktop.xdotool('click', '1');
  await sleep(500);
  desktop.xdotool('key', 'Down', 'Down', 'Return');
  const teach = await waitUntil(() => desktop.windowNamed('^Teach Vantro this game$'), 10000, 'the teaching window');

  for (const shot of SHOTS) {
    await show(shot.query);
    // The screen's name chosen by typing it into the list.
    keys(teach, 'alt+n');
    desktop.xdotool('type', '--delay', '30', shot.screen);
    if (shot.score !== undefined) {
      typeInto(teach, 'alt+s', String(shot.score));
      typeInto(teach, 'alt+o', String(shot.tokens));
    }
    keys(teach, 'alt+t');
    // The window steps aside while the picture is taken, and comes back.
    await sleep(2500);
    await waitUntil(() => desktop.windowNamed('^Teach Vantro this game$'), 10000, 'the teaching window back');
  }
  keys(teach, 'alt+e');
  const taught = path.join(desktop.dir, 'config-home', 'vantro', 'templates');
  const kept = ['157.bmp', '204.bmp', 'digit-patterns.txt'];
  await waitUntil(() => kept.every((file) => fs.existsSync(path.join(taught, file))), 10000,
    'the taught pictures and digits kept');
  if (process.env.VANTRO_REVIEW_DIR) {
    // The window after Keep, with its test read of the game, for review.
    await sleep(1500);
    fs.mkdirSync(process.env.VANTRO_REVIEW_DIR, { recursive: true });
    execFileSync('import', ['-window', teach, path.join(process.env.VANTRO_REVIEW_DIR, 'teach-kept.png')],
      { env: desktop.env });
  }
  keys(teach, 'Escape');
  await waitUntil(() => !desktop.windowNamed('^Teach Vantro this game$'), 10000, 'the teaching window closed');

  // Now Vantro sees the page and plays it: a whole game, counted with the page's own numbers.
  // The result screens shown while teaching may have been counted as games already.
  const before = desktop.lastStatistics() || { games: 0, hiscore: 0, tokens: 0 };
  await show('seed=12');
  await desktop.waitForLog(/status 0 Monitoring game\.\.\./, 60000);
  desktop.clickVantro('autoPlay');
  await desktop.waitForLog(/ auto-play on/, 10000);
  await waitUntil(async () => (await desktop.state()).games >= 1, 180000, 'a whole game');
  await waitUntil(() => (desktop.lastStatistics() || before).games > before.games, 30000, 'the game counted');
  const [game] = checks.finishedGames(await desktop.presses());
  assert.deepEqual(desktop.lastStatistics(), {
    games: before.games + 1,
    hiscore: Math.max(before.hiscore, game.score),
    tokens: before.tokens + game.tokens,
  });
  assert.ok(desktop.vantroAlive());
});
