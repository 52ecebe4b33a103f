// A private X desktop for one test file: Xvfb with openbox, the practice game in Chromium driven
// by Playwright, and the vantro program beside it. Everything started here is ended by stop().
'use strict';

const { spawn, execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { sleep, waitUntil } = require('./wait');
const { recordPagePresses } = require('./page_presses');
const { vantroLog } = require('./vantro_log');
const { endChildren, onPath, running, startXServer, tail } = require('./processes');

const SOURCE_DIR = path.resolve(__dirname, '..', '..', '..');
const BINARY_DIR = process.env.VANTRO_BINARY_DIR || path.join(SOURCE_DIR, 'build');
const VANTRO = path.join(BINARY_DIR, 'bin', 'vantro');
const CHROMIUM = process.env.VANTRO_CHROMIUM || '/usr/bin/chromium';

function loadPlaywright() {
  try {
    return require('playwright-core');
  } catch {
    return null;
  }
}

// Why these tests cannot run here, or '' when they can. Under CI a missing program is a failure,
// not a skip, so a broken runner cannot pass by testing nothing.
function missingPrerequisite() {
  if (!fs.existsSync(VANTRO)) return `vantro is not built (${VANTRO})`;
  if (!fs.existsSync(CHROMIUM)) return `Chromium is not installed (${CHROMIUM})`;
  for (const helper of ['vantro_press_recorder', 'vantro_cover_window']) {
    if (!fs.existsSync(path.join(BINARY_DIR, 'bin', helper))) return `${helper} is not built`;
  }
  for (const program of ['Xvfb', 'openbox', 'xdotool', 'xdpyinfo', 'convert']) {
    if (!onPath(program)) return `${program} is not installed`;
  }
  if (!loadPlaywright()) return 'playwright-core is not installed (npm install in tests/e2e)';
  return '';
}

function skipReason() {
  const why = missingPrerequisite();
  if (why && process.env.CI === 'true') throw new Error(`prerequisite missing under CI: ${why}`);
  return why || false;
}

// Options file contents for vantro: the keys it reads, each in its section.
function configText(options) {
  const o = { PlaySpeed: 1, AlwaysHint: 1, AlwaysOnTop: 0, AlwaysPlayAgain: 1, PlayTime: 6, ...options };
  return [
    '[SPEED]', `PlaySpeed:=${o.PlaySpeed}`,
    '[GENERAL]', `AlwaysHint:=${o.AlwaysHint}`, 'MinimizeToTray:=0', `AlwaysOnTop:=${o.AlwaysOnTop}`,
    '[AUTO-PLAY]', `AlwaysPlayAgain:=${o.AlwaysPlayAgain}`, `PlayTime:=${o.PlayTime}`,
    '[SOUND]', 'PlaySoundOnStart2:=0',
    '',
  ].join('\n');
}

// Where the page lies on the screen, learnt in the page from any real pointer motion over it.
function notePageOrigin() {
  window.addEventListener('mousemove', (e) => {
    window.vantroPageOrigin = { x: e.screenX - e.clientX, y: e.screenY - e.clientY };
  }, true);
}

// The page's query with more options appended: practiceQuery('seed=7', { motion: 1, burst: 200 }).
function practiceQuery(query, options = {}) {
  const more = Object.entries(options).filter(([, v]) => v !== undefined)
    .map(([k, v]) => `${encodeURIComponent(k)}=${encodeURIComponent(String(v))}`);
  return [query, ...more].filter(Boolean).join('&');
}

// A rectangle of the page's canvas ({ left, top, right, bottom }) on the screen, given the page's
// screen origin (Desktop.pageOrigin()).
function screenRect(rect, origin) {
  return { left: rect.left + origin.x, top: rect.top + origin.y, right: rect.right + origin.x, bottom: rect.bottom + origin.y };
}

// Chromium's page zoom levels, which Ctrl+plus and Ctrl+minus step through.
const ZOOM_LEVELS = [0.25, 0.33, 0.5, 0.67, 0.75, 0.8, 0.9, 1, 1.1, 1.25, 1.5, 1.75, 2, 2.5, 3, 4, 5];

// How many presses of Ctrl+plus (positive) or Ctrl+minus (negative) take 100 % to `zoom`.
function zoomKeyPresses(zoom) {
  const level = ZOOM_LEVELS.indexOf(zoom);
  if (level < 0) throw new Error(`the browser has no zoom level ${zoom}: one of ${ZOOM_LEVELS.join(', ')}`);
  return level - ZOOM_LEVELS.indexOf(1);
}

class Desktop {
  constructor() {
    this.children = [];
    this.dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vantro-e2e-'));
    this.context = null;
    this.page = null;
    this.vantro = null;
    this.testClicks = [];  // screen points the test pressed itself (vantro's buttons)
    this.recorded = [];
  }

  // The programs started here see a configuration folder of the test's own, never what the
  // person running the tests taught Vantro or set up.
  get env() {
    return {
      ...process.env, DISPLAY: this.display, XDG_RUNTIME_DIR: this.runtime,
      XDG_CONFIG_HOME: path.join(this.dir, 'config-home'),
    };
  }

  spawnLogged(name, command, args) {
    const out = fs.openSync(path.join(this.dir, `${name}.log`), 'w');
    const child = spawn(command, args, { env: this.env, stdio: ['ignore', out, out] });
    fs.closeSync(out);
    this.children.push(child);
    return child;
  }

  async start({ screen = '1400x900' } = {}) {
    this.runtime = path.join(this.dir, 'runtime');
    fs.mkdirSync(this.runtime, { mode: 0o700 });
    const server = await startXServer({ screen, logPath: path.join(this.dir, 'xvfb.log'), env: process.env });
    this.xServer = server.child;
    this.children.push(server.child);
    this.display = server.display;
    await waitUntil(() => this.xOk('xdpyinfo') || this.serverGone(), 30000, `Xvfb on ${this.display}`);
    if (this.serverGone()) throw new Error(`Xvfb on ${this.display} ended:\n${tail(path.join(this.dir, 'xvfb.log'))}`);
    await this.startWindowManager();
  }

  serverGone() {
    return !running(this.xServer);
  }

  // openbox, started once more should it end before it announced itself; why it ended is
  // reported either way.
  async startWindowManager() {
    for (let attempt = 1; ; attempt++) {
      this.windowManagerAttempts = attempt;
      const logName = attempt === 1 ? 'openbox' : `openbox-${attempt}`;
      const openbox = this.spawnLogged(logName, 'openbox', ['--sm-disable']);
      const ready = await waitUntil(() => (this.windowManagerReady() && 'ready') || (!running(openbox) && 'ended')
        || (this.serverGone() && 'no server'), 30000, 'openbox');
      if (ready === 'ready') return;
      const why = `openbox ended before it was ready (${ready === 'no server' ? 'the X server ended' :
        `${openbox.signalCode || `exit ${openbox.exitCode}`}`}):\n${tail(path.join(this.dir, `${logName}.log`))}`;
      if (attempt === 2 || this.serverGone()) throw new Error(why);
      console.log(`${why}\nstarting openbox once more`);
    }
  }

  // The window manager has announced itself and what it supports (window activation included).
  windowManagerReady() {
    try {
      const text = execFileSync('xprop', ['-root', '_NET_SUPPORTING_WM_CHECK', '_NET_SUPPORTED'],
        { env: this.env, timeout: 5000 }).toString();
      return /window id #/.test(text) && text.includes('_NET_ACTIVE_WINDOW');
    } catch {
      return false;
    }
  }

  xOk(...command) {
    try {
      execFileSync(command[0], command.slice(1), { env: this.env, stdio: 'ignore', timeout: 5000 });
      return true;
    } catch {
      return false;
    }
  }

  xdotool(...args) {
    return execFileSync('xdotool', args.map(String), { env: this.env, timeout: 10000 })
      .toString()
      .trim();
  }

  // Opens the practice page with the given query in a Chromium window at the given place. `view`
  // draws it at another size, as a user's desktop and browser would: deviceScale is the display
  // scaling (Chromium's device scale factor; the geometry is then in page units), zoom is the
  // browser's own page zoom, set with Ctrl+plus and Ctrl+minus (so one of its zoom levels), and
  // cssZoom zooms the page's body through its style instead.
  async openGame(query, geometry = { x: 300, y: 40, width: 1000, height: 640 }, view = {}) {
    const { deviceScale = 1, zoom = 1, cssZoom = 1 } = view;
    const zoomSteps = zoomKeyPresses(zoom);
    if (!(deviceScale >= 0.25 && deviceScale <= 5)) throw new Error(`no such device scale: ${deviceScale}`);
    if (!(cssZoom >= 0.25 && cssZoom <= 5)) throw new Error(`no such page zoom: ${cssZoom}`);
    const { chromium } = loadPlaywright();
    this.context = await chromium.launchPersistentContext(path.join(this.dir, 'profile'), {
      executablePath: CHROMIUM,
      headless: false,
      viewport: null,
      env: this.env,
      args: ['--no-sandbox', '--test-type', '--disable-gpu', '--no-first-run',
        '--disable-background-networking', '--disable-component-update', '--disable-sync',
        '--password-store=basic', `--window-position=${geometry.x},${geometry.y}`,
        `--window-size=${geometry.width},${geometry.height}`,
        ...(deviceScale === 1 ? [] : [`--force-device-scale-factor=${deviceScale}`])],
    });
    await this.context.addInitScript(recordPagePresses);
    await this.context.addInitScript(notePageOrigin);
    this.page = this.context.pages()[0] || (await this.context.newPage());
    await this.page.goto(`file://${SOURCE_DIR}/practice/index.html?hooks=1&${query}`);
    this.browserWindow = await waitUntil(() => this.windowNamed('Balloon Pop'), 20000, 'the browser window');
    if (cssZoom !== 1) await this.page.evaluate((z) => { document.body.style.zoom = String(z); }, cssZoom);
    if (zoomSteps !== 0) {
      this.xdotool('windowactivate', '--sync', this.browserWindow);
      const key = zoomSteps > 0 ? 'ctrl+plus' : 'ctrl+minus';
      for (let n = 0; n < Math.abs(zoomSteps); n++) this.xdotool('key', '--clearmodifiers', key);
      const ratio = deviceScale * zoom;
      await waitUntil(async () => Math.abs(await this.page.evaluate(() => window.devicePixelRatio) - ratio) < 0.01,
        10000, `the page zoomed to ${zoom * 100} %`);
    }
    return this.page;
  }

  // Opens the practice page moving as a browser game does: `motion` holds the animations'
  // durations in milliseconds ({ burst, rise, slide, fade, count }, the page's defaults for those
  // left out) and may name overlays as the page's query does ({ ad: 'all', banner: '0,8000,14000' }).
  openMovingGame(query, motion = {}, geometry = undefined) {
    return this.openGame(practiceQuery(query, { motion: 1, ...motion }), geometry);
  }

  // Loads the page anew, with another query, in the browser already open.
  async loadGame(query) {
    await this.page.goto(`file://${SOURCE_DIR}/practice/index.html?hooks=1&${query}`);
    return this.page;
  }

  // Shows one of the page's overlays, 'ad' (full size), 'banner' (over the board's left columns)
  // or 'still' (the "Still there?" box): now, or `after` ms from now; for `for` ms (0: until
  // hidden; an advertisement lasts as the page's adtime says), again every `every` ms; `columns`
  // for a banner, `closeAfter` (ms) for an advertisement's close button. Resolves with the
  // overlay's canvas rectangle when shown at once.
  showOverlay(kind, options = {}) {
    return this.page.evaluate(([k, o]) => window.vantroPracticeControl.show(k, o), [kind, options]);
  }

  // Hides an overlay and ends its schedule; resolves with whether it was shown.
  hideOverlay(kind) {
    return this.page.evaluate((k) => window.vantroPracticeControl.hide(k), kind);
  }

  // The games (1 is the first) before which the page shows an advertisement, or 'all'.
  adBeforeGames(games) {
    return this.page.evaluate((g) => window.vantroPracticeControl.adBeforeGames(g), games);
  }

  // Presses the page took on its overlays: { count, presses: [{ kind, part, at, x, y, button }] }.
  async overlayPresses() {
    const s = await this.state();
    return { count: s.overlayPresses, presses: s.overlayPressLog };
  }

  // Presses the page ignored because something moved: { count, presses: [{ kind, at, x, y }] }.
  async motionPresses() {
    const s = await this.state();
    return { count: s.motionPresses, presses: s.motionPressLog };
  }

  // Every animation so far: [{ kind, start, end, pressed, presses }], times in epoch ms.
  async animations() {
    return (await this.state()).animations;
  }

  // Every overlay shown so far: [{ kind, start, end, rect, presses }]; rect in canvas pixels.
  async overlays() {
    return (await this.state()).overlays;
  }

  // Waits until no animation runs on the page, and returns its state.
  waitUntilStill(timeoutMs = 10000) {
    return waitUntil(async () => {
      const s = await this.state();
      return s.moving ? null : s;
    }, timeoutMs, 'the page to stop moving');
  }

  // The browser window's pixels as the X server holds them: { width, height, rgb } with three
  // bytes a pixel, rows top first.
  windowPixels(window = this.browserWindow) {
    const r = this.windowRect(window);
    const rgb = execFileSync('import', ['-window', window, '-depth', '8', 'rgb:-'],
      { env: this.env, maxBuffer: 64 << 20, timeout: 20000 });
    const width = r.right - r.left;
    const height = r.bottom - r.top;
    if (rgb.length !== width * height * 3) throw new Error(`window capture of ${rgb.length} bytes for ${width} x ${height}`);
    return { width, height, rgb };
  }

  // Where the game's canvas lies in the browser window, in screen pixels: the page around it is
  // its light background colour, and the canvas sits at the page's top-left corner.
  canvasInWindow(window = this.browserWindow) {
    const { width, height, rgb } = this.windowPixels(window);
    const pageColour = (x, y) => {
      const i = (y * width + x) * 3;
      return Math.abs(rgb[i] - 0xf4) <= 6 && Math.abs(rgb[i + 1] - 0xea) <= 6 && Math.abs(rgb[i + 2] - 0xd6) <= 6;
    };
    const firstRow = (x, from) => { for (let y = from; y < height; y++) if (pageColour(x, y)) return y; return -1; };
    const firstColumn = (y, from) => { for (let x = from; x < width; x++) if (pageColour(x, y)) return x; return -1; };
    // The browser's own frame lies around the page: the page's sides show on a row near the
    // window's bottom, below the canvas and beside the help text.
    const low = height - 12;
    const pageLeft = firstColumn(low, 0);
    let pageRight = -1;
    for (let x = width - 1; x >= 0 && pageRight < 0; x--) if (pageColour(x, low)) pageRight = x;
    if (pageLeft < 0) throw new Error('no page background at the window\'s bottom: the window is too small');
    const top = firstRow(pageRight - 2, 0);
    const right = firstColumn(top + 8, pageLeft);
    const bottom = firstRow(pageLeft + 2, top + 1);
    if (top < 0 || right < 0 || bottom < 0 || pageRight - right < 4) {
      throw new Error('no page background around the canvas: the window is too small');
    }
    return { left: pageLeft, top, width: right - pageLeft, height: bottom - top };
  }

  // The canvas's rectangle on the screen once the browser shows it at `factor` times the page's
  // 920 x 520 pixels (give or take the pixel a scaled edge is rounded to) in two pictures in a
  // row: the browser paints the page, and applies a zoom, a moment after the page has loaded.
  async canvasOnScreen(factor, timeoutMs = 15000) {
    const near = (c) => Math.abs(c.width - 920 * factor) <= 1 && Math.abs(c.height - 520 * factor) <= 1;
    let last = null;
    const canvas = await waitUntil(async () => {
      let now = null;
      try {
        now = this.canvasInWindow();
      } catch {
        // the page is not drawn yet
      }
      const same = now && near(now) && last && JSON.stringify(now) === JSON.stringify(last);
      last = now;
      if (!same) await sleep(200);
      return same ? now : null;
    }, timeoutMs, `the canvas at ${factor * 100} %`);
    const window = this.windowRect();
    return { left: window.left + canvas.left, top: window.top + canvas.top, width: canvas.width, height: canvas.height };
  }

  async closeGame() {
    if (this.context) await this.context.close().catch(() => {});
    this.context = null;
    this.page = null;
  }

  windowNamed(name) {
    try {
      return this.xdotool('search', '--onlyvisible', '--name', name).split('\n')[0] || null;
    } catch {
      return null;
    }
  }

  // The window's rectangle on the screen, without the window manager's frame.
  windowRect(window = this.browserWindow) {
    const text = execFileSync('xwininfo', ['-id', window], { env: this.env }).toString();
    const value = (label) => Number(new RegExp(`${label}:\\s+(-?\\d+)`).exec(text)[1]);
    const left = value('Absolute upper-left X');
    const top = value('Absolute upper-left Y');
    return { left, top, right: left + value('Width'), bottom: top + value('Height') };
  }

  // The window's rectangle with the window manager's frame, as the desktop reports it to vantro.
  outerRect(window = this.browserWindow) {
    const r = this.windowRect(window);
    try {
      const text = execFileSync('xprop', ['-id', window, '_NET_FRAME_EXTENTS'], { env: this.env }).toString();
      const m = /= (\d+), (\d+), (\d+), (\d+)/.exec(text);
      if (m) {
        const [left, right, top, bottom] = m.slice(1).map(Number);
        return { left: r.left - left, top: r.top - top, right: r.right + right, bottom: r.bottom + bottom };
      }
    } catch {
      // no frame
    }
    return r;
  }

  // Waits until a moved or resized window keeps its place, and returns its outer rectangle.
  async settledRect(window, check = () => true) {
    let last = null;
    return waitUntil(async () => {
      const now = this.outerRect(window);
      const same = last && JSON.stringify(now) === JSON.stringify(last) && check(now);
      last = now;
      if (!same) await sleep(150);
      return same ? now : null;
    }, 10000, 'the window to settle');
  }

  // Whether the window is iconified (its ICCCM state, which the window manager keeps).
  isMinimised(window = this.browserWindow) {
    const text = execFileSync('xprop', ['-id', window, 'WM_STATE'], { env: this.env }).toString();
    return /window state: Iconic/.test(text);
  }

  state() {
    return this.page.evaluate(() => window.vantroPractice);
  }

  // The page's point under a screen point, found by hovering the pointer over the page.
  async pageOrigin() {
    const rect = this.windowRect();
    await this.page.evaluate(() => { window.vantroPageOrigin = null; });
    this.xdotool('mousemove', rect.left + 200, rect.top + 200);
    this.xdotool('mousemove', rect.left + 210, rect.top + 205);
    return waitUntil(() => this.page.evaluate(() => window.vantroPageOrigin), 5000, 'pointer motion on the page');
  }

  // How many balloons the group under a page point has (0 when the point is on no balloon).
  groupSizeAt(point) {
    return this.page.evaluate(({ x, y }) => {
      /* global targetAt, groupOf, game */
      const target = targetAt(x, y);
      return target && target.startsWith('cell') ? groupOf(game.board, Number(target.slice(4))).length : 0;
    }, point);
  }

  presses() {
    return this.page.evaluate(() => window.vantroPresses);
  }

  // Starts vantro with its own options file and event log.
  async startVantro(options = {}) {
    this.configPath = path.join(this.dir, 'Quillet.ini');
    fs.writeFileSync(this.configPath, configText(options));
    this.logPath = path.join(this.dir, 'vantro-events.log');
    this.vantro = this.spawnLogged('vantro', VANTRO,
      ['--config', this.configPath, '--log', this.logPath, '--no-ticker']);
    this.vantroExit = null;
    this.vantro.on('exit', (code, signal) => { this.vantroExit = { code, signal }; });
    this.vantroWindow = await waitUntil(() => this.windowNamed('^Vantro '), 30000, "vantro's window")
      .catch((error) => {
        error.message += `\n${this.diagnostics()}`;
        throw error;
      });
    return this.vantro;
  }

  // Clicks one of vantro's buttons by its place in the client area; the skin hangs from the
  // bottom edge, so the point is given from there (the menu bar's height does not matter).
  clickVantro(button) {
    const centres = {
      showHint: [11 + 49, 328 - (237 + 15)],
      playHint: [11 + 49, 328 - (270 + 15)],
      autoPlay: [118 + 49, 328 - (237 + 15)],
    };
    const [x, up] = centres[button];
    const height = Number(/HEIGHT=(\d+)/.exec(this.xdotool('getwindowgeometry', '--shell', this.vantroWindow))[1]);
    // The browser may have been moved over vantro's window: bring vantro up first.
    this.xdotool('windowactivate', '--sync', this.vantroWindow);
    this.xdotool('mousemove', '--window', this.vantroWindow, x, height - up);
    const at = this.xdotool('getmouselocation', '--shell');
    this.testClicks.push({ x: Number(/X=(\d+)/.exec(at)[1]), y: Number(/Y=(\d+)/.exec(at)[1]) });
    this.xdotool('click', '1');
  }

  // Records every button press the X server receives from now on, whoever sends it (see
  // xPresses); resolves once the recorder runs.
  async recordPresses() {
    const recorder = spawn(path.join(BINARY_DIR, 'bin', 'vantro_press_recorder'), [],
      { env: this.env, stdio: ['ignore', 'pipe', 'inherit'] });
    this.children.push(recorder);
    this.recorded = [];
    let ready = false;
    let rest = '';
    recorder.stdout.on('data', (chunk) => {
      const lines = (rest + chunk.toString()).split('\n');
      rest = lines.pop();
      for (const line of lines) {
        const m = /^press (\d+) (-?\d+) (-?\d+)$/.exec(line);
        if (m) this.recorded.push({ button: Number(m[1]), x: Number(m[2]), y: Number(m[3]), at: Date.now() });
        else if (line === 'ready') ready = true;
      }
    });
    await waitUntil(() => ready, 10000, 'the press recorder');
  }

  // The presses recorded at the X server that the test itself did not make.
  xPresses() {
    return this.recorded.filter((p) => !this.testClicks.some((c) => c.x === p.x && c.y === p.y));
  }

  // A window of one colour (RRGGBB, grey by default) kept above all others at a screen
  // rectangle; ends with the returned child.
  async coverWindow(rect, colour = '707070') {
    const child = spawn(path.join(BINARY_DIR, 'bin', 'vantro_cover_window'),
      [rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, colour].map(String),
      { env: this.env, stdio: ['ignore', 'pipe', 'inherit'] });
    this.children.push(child);
    await new Promise((resolve) => child.stdout.once('data', resolve));
    await waitUntil(() => this.windowNamed('^Kept above$'), 10000, 'the window kept above');
    return child;
  }

  vantroAlive() {
    return this.vantro && this.vantroExit === null;
  }

  // Clicks vantro logged with their screen point.
  clickPoints() {
    return this.logLines(/ play moves=\S+ click=/).map((line) => {
      const [x, y] = /click=(-?\d+),(-?\d+)/.exec(line).slice(1).map(Number);
      return { x, y };
    });
  }

  // Vantro's clicks near the given presses, each with the board it was decided on and the next
  // click, for a failure's message.
  clicksNear(presses) {
    const lines = this.logLines(/ play moves=/);
    const near = (line) => {
      const m = /click=(-?\d+),(-?\d+)/.exec(line);
      return m && presses.some((p) => Math.abs(p.x - Number(m[1])) <= 3 && Math.abs(p.y - Number(m[2])) <= 3);
    };
    return lines.flatMap((line, n) => (near(line) ? [line, lines[n + 1] || '', ''] : [])).join('\n');
  }

  lastStatistics() {
    const lines = this.logLines(/ statistics games=/);
    if (!lines.length) return null;
    const m = / statistics games=(\d+) hiscore=(\d+) tokens=(\d+)/.exec(lines[lines.length - 1]);
    return { games: Number(m[1]), hiscore: Number(m[2]), tokens: Number(m[3]) };
  }

  residentKb() {
    const status = fs.readFileSync(`/proc/${this.vantro.pid}/status`, 'utf8');
    return Number(/VmRSS:\s+(\d+)/.exec(status)[1]);
  }

  // Ends everything started here and waits until it is gone, so that the next desktop starts
  // on a machine where nothing of this one is left.
  async stop() {
    await this.closeGame();
    await endChildren(this.children);
    this.children = [];
    if (process.env.VANTRO_E2E_KEEP) console.log(`kept ${this.dir}`);
    else fs.rmSync(this.dir, { recursive: true, force: true });
  }
}
Object.assign(Desktop.prototype, vantroLog);

module.exports = { Desktop, skipReason, sleep, waitUntil, configText, practiceQuery, screenRect };
