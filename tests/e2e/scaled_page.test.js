// The practice page at other sizes, as users' desktops and browsers draw it: at a display scale
// (Chromium's device scale factor) and at a page zoom. The canvas on the screen is the page's
// 920 x 520 pixels times the scale, so later tests can trust the size they asked for. A zoom of
// the page's style is compared with the browser's own page zoom pixel for pixel, to tell whether
// a test may stand in one for the other.
'use strict';

const { test, afterEach } = require('node:test');
const assert = require('node:assert/strict');
const { Desktop, skipReason, sleep } = require('./support/desktop');

const skip = skipReason();
let desktop = null;

afterEach(async () => {
  if (desktop) await desktop.stop();
  desktop = null;
});

// A window large enough for the canvas at every size tried here, on a screen that holds it.
const SCREEN = '2600x1500';
function geometryFor(deviceScale) {
  // Chromium takes the window size in page units at a device scale.
  return { x: 0, y: 0, width: Math.round(1700 / deviceScale), height: Math.round(1150 / deviceScale) };
}

// The window is taken once the canvas shows at about the asked size (`factor` times the page's)
// in two pictures in a row: the browser paints the page, and applies a zoom, a moment after the
// page has loaded. What is taken last is returned when it never does, for the test to report.
async function canvasAt(view, factor) {
  desktop = new Desktop();
  await desktop.start({ screen: SCREEN });
  await desktop.openGame('seed=3', geometryFor(view.deviceScale || 1), view);
  const near = (c) => Math.abs(c.width - 920 * factor) <= 1 && Math.abs(c.height - 520 * factor) <= 1;
  let last = null;
  let taken = null;
  let unpainted = null;
  for (const end = Date.now() + 15000; Date.now() < end;) {
    let canvas = null;
    try {
      canvas = desktop.canvasInWindow();
      unpainted = null;
    } catch (error) {
      // A busy machine shows the window a while before the browser paints the page in it.
      unpainted = error;
    }
    if (canvas) {
      taken = { canvas, pixels: desktop.windowPixels() };
      if (near(canvas) && last && JSON.stringify(last) === JSON.stringify(canvas)) break;
    }
    last = canvas;
    await sleep(200);
  }
  if (!taken && unpainted) throw unpainted;
  await desktop.stop();
  desktop = null;
  return taken;
}

const sizes = [
  { name: 'display scale 125 %', view: { deviceScale: 1.25 }, factor: 1.25 },
  { name: 'display scale 150 %', view: { deviceScale: 1.5 }, factor: 1.5 },
  { name: 'page zoom 90 %', view: { zoom: 0.9 }, factor: 0.9 },
  { name: 'page zoom 125 %', view: { zoom: 1.25 }, factor: 1.25 },
  { name: 'page zoom 90 % at display scale 125 %', view: { deviceScale: 1.25, zoom: 0.9 }, factor: 1.125 },
];

for (const c of sizes) {
  test(`the canvas is drawn at the asked size: ${c.name}`, { skip, timeout: 300000 }, async () => {
    const { canvas } = await canvasAt(c.view, c.factor);
    const want = { width: 920 * c.factor, height: 520 * c.factor };
    console.log(`${c.name}: canvas ${canvas.width} x ${canvas.height}, asked ${want.width} x ${want.height}`);
    // The browser places the scaled canvas's edges on whole pixels: one pixel either way.
    assert.ok(Math.abs(canvas.width - want.width) <= 1, `width ${canvas.width}, asked ${want.width}`);
    assert.ok(Math.abs(canvas.height - want.height) <= 1, `height ${canvas.height}, asked ${want.height}`);
  });
}

test('a zoom of the page style draws what the browser\'s page zoom draws', { skip, timeout: 300000 }, async () => {
  const browser = await canvasAt({ zoom: 1.1 }, 1.1);
  const style = await canvasAt({ cssZoom: 1.1 }, 1.1);
  assert.deepEqual(style.canvas, browser.canvas);
  const { width, height } = browser.canvas;
  let differ = 0;
  let largest = 0;
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const a = ((browser.canvas.top + y) * browser.pixels.width + browser.canvas.left + x) * 3;
      const b = ((style.canvas.top + y) * style.pixels.width + style.canvas.left + x) * 3;
      let d = 0;
      for (let ch = 0; ch < 3; ch++) d = Math.max(d, Math.abs(browser.pixels.rgb[a + ch] - style.pixels.rgb[b + ch]));
      if (d > 0) differ++;
      largest = Math.max(largest, d);
    }
  }
  console.log(`page zoom 110 % against style zoom 110 %: ${differ} of ${width * height} pixels differ, by at most ${largest}`);
  assert.equal(differ, 0, `${differ} pixels differ, by at most ${largest}`);
});
