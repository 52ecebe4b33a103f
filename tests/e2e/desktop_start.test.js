// The private desktops themselves: desktops started at the same moment, and one started while
// another's server is still going away, each get an X server of their own that answers, and
// stopping one leaves none of its programs behind.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const { Desktop, skipReason } = require('./support/desktop');

const skip = skipReason();

// The X server's own idea of who it is: the root window's size, which each desktop sets apart.
function screenOf(desktop) {
  const text = execFileSync('xdpyinfo', { env: desktop.env }).toString();
  return /dimensions:\s+(\d+x\d+) pixels/.exec(text)[1];
}

function alive(child) {
  try {
    process.kill(child.pid, 0);
    return true;
  } catch {
    return false;
  }
}

test('desktops started at once and again at once each answer on a display of their own', { skip, timeout: 180000 }, async () => {
  const screens = ['1000x700', '1100x700', '1200x700'];
  for (let round = 0; round < 3; round++) {
    const desktops = screens.map(() => new Desktop());
    try {
      await Promise.all(desktops.map((d, i) => d.start({ screen: screens[i] })));
      const displays = desktops.map((d) => d.display);
      assert.equal(new Set(displays).size, displays.length, `round ${round}: ${displays.join(' ')}`);
      desktops.forEach((d, i) => assert.equal(screenOf(d), screens[i], `round ${round}, ${d.display}`));
      assert.ok(desktops.every((d) => d.windowManagerReady()), `round ${round}: a window manager on each`);
      // Started once: a server that refused the window manager right after the readiness check
      // would have needed a second start.
      assert.deepEqual(desktops.map((d) => d.windowManagerAttempts), screens.map(() => 1), `round ${round}`);
    } finally {
      const children = desktops.flatMap((d) => d.children);
      await Promise.all(desktops.map((d) => d.stop()));
      assert.deepEqual(children.filter(alive).map((c) => c.spawnfile), [], `round ${round}: left running`);
    }
  }
});

test('a desktop started right after another stopped gets a server that stays', { skip, timeout: 120000 }, async () => {
  for (let round = 0; round < 5; round++) {
    const desktop = new Desktop();
    try {
      await desktop.start({ screen: '900x600' });
      assert.equal(screenOf(desktop), '900x600');
      assert.ok(desktop.windowManagerReady());
      assert.equal(desktop.windowManagerAttempts, 1, `round ${round}`);
    } finally {
      await desktop.stop();
    }
  }
});
