// The practice game in a native Wayland Chromium on a headless compositor, with vantro on the
// Wayland desktop beside it. Runs inside scripts/wayland-session.sh, which provides the
// compositor, PipeWire and the portals. The test plays the user through the compositor's own
// remote-desktop interface (vantro-mutter-driver): it answers the portal's dialogs and presses
// vantro's buttons; vantro itself goes through the portal.
'use strict';

const { spawn, execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { Desktop, sleep, waitUntil, configText } = require('./desktop');
const { recordPagePresses } = require('./page_presses');
const { vantroLog } = require('./vantro_log');
const { endChildren } = require('./processes');

const SOURCE_DIR = path.resolve(__dirname, '..', '..', '..');
const BINARY_DIR = process.env.VANTRO_BINARY_DIR || path.join(SOURCE_DIR, 'build');
const VANTRO = path.join(BINARY_DIR, 'bin', 'vantro');
const DRIVER = path.join(BINARY_DIR, 'bin', 'vantro-mutter-driver');
const PROBE = path.join(BINARY_DIR, 'bin', 'vantro-wayland-probe');
const CHROMIUM = process.env.VANTRO_CHROMIUM || '/usr/bin/chromium';

// The monitor's scale the session script gave it. Its monitor is 1280x800 logical pixels at
// every scale here (2560x1600 at 2, 1920x1200 at 1.5); the compositor's pictures and its pointer
// are in the monitor's own pixels, `SCALE` times as many.
const SCALE = Number(process.env.VANTRO_WAYLAND_SCALE || 1);
const physical = (logical) => logical.map((v) => Math.round(v * SCALE));

// The portal's dialogs sit in the middle of the monitor.
const DIALOG = {
  shareButton: physical([852, 273]),
  cancelButton: physical([430, 273]),
  screenMonitorRow: physical([640, 426]),
  remoteInteractionSwitch: physical([830, 472]),
};

function skipReason() {
  let why = '';
  if (!process.env.WAYLAND_DISPLAY) why = 'not inside a Wayland session (scripts/wayland-session.sh)';
  else if (!fs.existsSync(VANTRO)) why = `vantro is not built (${VANTRO})`;
  else if (!fs.existsSync(DRIVER)) why = 'vantro-mutter-driver is not built';
  else if (!fs.existsSync(CHROMIUM)) why = `Chromium is not installed (${CHROMIUM})`;
  if (why && process.env.CI === 'true') throw new Error(`prerequisite missing under CI: ${why}`);
  return why || false;
}

// Keeps a small square in the page's corner changing: the compositor sends a frame only when the
// screen changes. Runs in the page.
function keepFramesComing() {
  window.addEventListener('DOMContentLoaded', () => {
    const tick = document.createElement('div');
    tick.style.cssText = 'position:fixed;right:2px;bottom:2px;width:6px;height:6px;z-index:9';
    document.body.appendChild(tick);
    let on = false;
    setInterval(() => {
      on = !on;
      tick.style.background = on ? '#808080' : '#707070';
    }, 100);
  });
}

class WaylandGame {
  constructor() {
    this.dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vantro-wayland-'));
    this.children = [];
    this.context = null;
    this.page = null;
    this.vantro = null;
    this.vantroExit = null;
  }

  get env() {
    const env = { ...process.env };
    delete env.DISPLAY;
    return env;
  }

  driver(...args) {
    return execFileSync(DRIVER, args.map(String), { env: this.env, timeout: 30000 }).toString();
  }

  // The monitor as it is now: width, height and a reader of [red, green, blue] at a point.
  shot() {
    const file = path.join(this.dir, 'shot.ppm');
    this.driver('shot', file);
    const bytes = fs.readFileSync(file);
    const header = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(bytes.subarray(0, 32).toString('latin1'));
    const [width, height] = [Number(header[1]), Number(header[2])];
    const offset = header[0].length;
    return {
      width, height,
      rgb: (x, y) => {
        const i = offset + (y * width + x) * 3;
        return [bytes[i], bytes[i + 1], bytes[i + 2]];
      },
    };
  }

  async openGame(query) {
    const { chromium } = require('playwright-core');
    this.context = await chromium.launchPersistentContext(path.join(this.dir, 'profile'), {
      executablePath: CHROMIUM,
      headless: false,
      viewport: null,
      env: this.env,
      args: ['--ozone-platform=wayland', '--no-sandbox', '--test-type', '--disable-gpu',
        '--no-first-run', '--disable-background-networking', '--disable-component-update',
        '--disable-sync', '--password-store=basic', '--window-size=1000,700'],
    });
    await this.context.addInitScript(recordPagePresses);
    await this.context.addInitScript(keepFramesComing);
    this.page = this.context.pages()[0] || (await this.context.newPage());
    await this.page.goto(`file://${SOURCE_DIR}/practice/index.html?hooks=1&${query}`);
    await waitUntil(() => this.page.evaluate(() => window.vantroPractice), 20000, 'the game');
    // The compositor centres the browser; vantro's window comes up at the top-left corner.
    // Moved right, the browser leaves vantro's window off the game, as a user would.
    await sleep(1000);
    this.driver('drag', ...physical([760, 60]), ...physical([870, 60]));
    await sleep(500);
  }

  state() {
    return this.page.evaluate(() => window.vantroPractice);
  }

  presses() {
    return this.page.evaluate(() => window.vantroPresses);
  }

  probe(tokenFile, ...extra) {
    return new Probe(this, tokenFile, extra);
  }

  startVantro(options = {}) {
    this.configPath = path.join(this.dir, 'Quillet.ini');
    fs.writeFileSync(this.configPath, configText(options));
    this.logPath = path.join(this.dir, 'vantro-events.log');
    const out = fs.openSync(path.join(this.dir, 'vantro.log'), 'w');
    this.vantro = spawn(VANTRO, ['--desktop', 'wayland', '--config', this.configPath, '--log',
      this.logPath, '--no-ticker'], { env: { ...this.env, QT_QPA_PLATFORM: 'wayland' }, stdio: ['ignore', out, out] });
    fs.closeSync(out);
    this.children.push(this.vantro);
    this.startedAt = Date.now();
    this.vantro.on('exit', (code, signal) => { this.vantroExit = { code, signal }; });
  }

  // Answers both of the portal's dialogs as a user who allows everything: the screen (the
  // monitor chosen, "Remember this selection" left on) and remote interaction switched on. On a
  // loaded machine or a scaled monitor a dialog may come up or answer late: the screen's dialog
  // is answered again (the same monitor chosen) until the portal moves on. The pointer's is
  // answered once, since a second click on its switch would turn it off again.
  async approvePortalDialogs() {
    await this.waitForLog(/status 0 Waiting for your permission to share the screen/, 30000);
    for (let attempt = 1; ; attempt++) {
      await sleep(1500);
      this.driver('click', ...DIALOG.screenMonitorRow, ...DIALOG.shareButton);
      try {
        await this.waitForLog(/status 0 Waiting for your permission to use the pointer/, 10000);
        break;
      } catch (error) {
        if (attempt === 3) throw error;
        console.log(`the screen's dialog answered once more (${attempt})`);
      }
    }
    await sleep(1500 * Math.max(1, SCALE));
    this.driver('click', ...DIALOG.remoteInteractionSwitch, ...DIALOG.shareButton);
  }

  // Presses vantro's AutoPlay button, found by its pixels: the upper right one of the four
  // green buttons of vantro's window, left of the browser. The compositor draws the window at
  // the monitor's scale.
  pressAutoPlay() {
    const shot = this.shot();
    const green = (x, y) => {
      const [r, g, b] = shot.rgb(x, y);
      return g > 110 && r < 90 && b < 90 && g - r > 60;
    };
    const [left, right, bottom, wide] = physical([120, 240, 600, 80]);
    const rows = [];
    for (let y = 0; y < Math.min(bottom, shot.height); y++) {
      let run = 0;
      for (let x = left; x < right; x++) {
        run = green(x, y) ? run + 1 : 0;
        if (run >= wide) {
          rows.push({ x: x - Math.round(wide / 2), y });
          break;
        }
      }
    }
    if (!rows.length) throw new Error(`vantro's AutoPlay button not found\n${this.diagnostics()}`);
    // The top row of the button's face; its middle lies a few pixels lower.
    const top = rows[0];
    const face = rows.filter((r) => r.y - top.y < 30 * SCALE);
    const middle = face[Math.floor(face.length / 2)];
    this.driver('click', middle.x, middle.y);
  }

  // Turns AutoPlay on with vantro's button, pressed again when vantro did not take the press:
  // the portal's pointer dialog may still be closing when the game is already seen.
  async startAutoPlay() {
    for (let attempt = 1; ; attempt++) {
      this.pressAutoPlay();
      try {
        await this.waitForLog(/ auto-play on/, 10000);
        return;
      } catch (error) {
        if (attempt === 3) throw error;
        console.log(`AutoPlay pressed once more (${attempt})`);
      }
    }
  }

  // Vantro's statistics as last logged.
  lastStatistics() {
    const lines = this.logLines(/ statistics games=/);
    if (!lines.length) return null;
    const m = / statistics games=(\d+) hiscore=(\d+) tokens=(\d+)/.exec(lines[lines.length - 1]);
    return { games: Number(m[1]), hiscore: Number(m[2]), tokens: Number(m[3]) };
  }

  // Milliseconds from vantro's start to the first log line matching the pattern.
  sinceStart(pattern) {
    const first = this.logLines(pattern)[0];
    const startLine = this.log().split('\n')[0];
    if (!first || !startLine) return null;
    return Number(first.split(' ')[0]) - Number(startLine.split(' ')[0]);
  }

  async stop() {
    if (this.context) await this.context.close().catch(() => {});
    await endChildren(this.children);
    this.children = [];
    if (process.env.VANTRO_E2E_KEEP) console.log(`kept ${this.dir}`);
    else fs.rmSync(this.dir, { recursive: true, force: true });
  }
}
Object.assign(WaylandGame.prototype, vantroLog);
// Where vantro aimed its moves, in the monitor's pixels, as its log says: read as on X11.
WaylandGame.prototype.clickPoints = Desktop.prototype.clickPoints;

// vantro-wayland-probe: the Wayland desktop started alone, its report read line by line.
class Probe {
  constructor(game, tokenFile, extra = []) {
    this.lines = [];
    this.exited = false;
    this.child = spawn(PROBE, ['--token-file', tokenFile, '--timeout', '60', ...extra],
      { env: game.env, stdio: ['ignore', 'pipe', 'inherit'] });
    game.children.push(this.child);
    let rest = '';
    this.child.stdout.on('data', (chunk) => {
      const lines = (rest + chunk.toString()).split('\n');
      rest = lines.pop();
      this.lines.push(...lines);
    });
    this.child.on('exit', () => { this.exited = true; });
  }

  // The first line that starts with `prefix`, without it; null while there is none.
  value(prefix) {
    const line = this.lines.find((l) => l.startsWith(`${prefix} `));
    return line === undefined ? null : line.slice(prefix.length + 1);
  }

  waitFor(prefix, timeoutMs = 30000) {
    return waitUntil(() => this.value(prefix) !== null || (this.exited && this.value(prefix) === null && null),
      timeoutMs, `"${prefix}" from the probe (so far: ${this.lines.join(' | ')})`).then(() => this.value(prefix));
  }

  ended(timeoutMs = 30000) {
    return waitUntil(() => this.exited, timeoutMs, 'the probe to end');
  }
}

module.exports = { WaylandGame, Probe, DIALOG, SCALE, skipReason };
