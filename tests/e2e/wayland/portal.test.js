// The Wayland desktop and the user's consent: the screen's choice remembered with a token, remote
// interaction asked at every start, and what the user is told when either is refused. The
// Desktop interface's promises that hold on a shared screen are checked by the probe.
'use strict';

const { test, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { sleep } = require('../support/desktop');
const { WaylandGame, DIALOG, skipReason } = require('../support/wayland');

const skip = skipReason();
let game = null;
let tokenFile = null;

after(async () => {
  if (game) await game.stop();
});

test('the first start asks for the screen and the pointer; allowed, both are the desktop\'s', { skip, timeout: 120000 }, async () => {
  game = new WaylandGame();
  tokenFile = path.join(game.dir, 'token');
  // --renew: the stream is dropped and asked for afresh, as when it gives no picture or breaks.
  const probe = game.probe(tokenFile, '--renew', 1);
  await probe.waitFor('stage asking-screen');
  await sleep(1500);
  game.driver('click', ...DIALOG.screenMonitorRow, ...DIALOG.shareButton);
  await probe.waitFor('stage asking-pointer');
  await sleep(1500);
  game.driver('click', ...DIALOG.remoteInteractionSwitch, ...DIALOG.shareButton);
  await probe.ended(60000);
  assert.ok(probe.value('stage ready') !== null, probe.lines.join('\n'));
  assert.equal(probe.value('size'), '1280x800', probe.lines.join('\n'));
  assert.equal(probe.value('contract'), 'ok');
  assert.equal(probe.value('notice'), '');
  assert.ok(Number(probe.value('capture-latency')) < 2000, probe.lines.join('\n'));
  assert.match(probe.value('renewed-frame'), /^\d+ /, 'a fresh stream gives a picture at once');
  console.log(`first start: ${probe.lines.join('; ')}`);
  assert.match(fs.readFileSync(tokenFile, 'utf8'), /\S/, 'the screen\'s token was kept');
});

test('a later start shares the remembered screen at once; without remote interaction it says hints only', { skip, timeout: 120000 }, async () => {
  const probe = game.probe(tokenFile);
  // Frames come while the pointer's dialog is still open: the screen was not asked for.
  await probe.waitFor('stage asking-pointer');
  await probe.waitFor('frame', 10000);
  console.log(`start with a token: first frame after ${probe.value('frame')} ms`);
  await sleep(1500);
  game.driver('click', ...DIALOG.shareButton);
  await probe.ended(60000);
  assert.ok(probe.value('stage pointer-refused') !== null, probe.lines.join('\n'));
  assert.match(probe.value('notice'), /No remote interaction allowed: hints only/);
  assert.equal(probe.value('contract'), 'ok');
});

test('a screen refused in the dialog is named as the reason', { skip, timeout: 120000 }, async () => {
  const probe = game.probe(path.join(game.dir, 'no-token'));
  await probe.waitFor('stage asking-screen');
  await sleep(1500);
  game.driver('click', ...DIALOG.cancelButton);
  await probe.ended(60000);
  assert.ok(probe.value('stage failed') !== null, probe.lines.join('\n'));
  assert.equal(probe.value('notice'), 'The screen is not shared: refused in the dialog');
});
