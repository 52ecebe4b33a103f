// Starting and ending the programs of a test desktop so that one desktop never meets another's:
// an X server that picks its own free display and is checked to be the one answering, and
// children that are waited for until they are gone.
'use strict';

const { spawn, execFileSync } = require('node:child_process');
const fs = require('node:fs');

function running(child) {
  return child.exitCode === null && child.signalCode === null;
}

// Resolves true once the child has exited, false when it is still there after `ms`.
function exited(child, ms) {
  if (!running(child)) return Promise.resolve(true);
  return new Promise((resolve) => {
    const timer = setTimeout(() => { child.off('exit', done); resolve(false); }, ms);
    function done() { clearTimeout(timer); resolve(true); }
    child.once('exit', done);
  });
}

// Ends the children, last started first: SIGTERM, then SIGKILL for any still there after
// `graceMs`, and waits (within `killMs`) until each is gone; says which did not go.
async function endChildren(children, { graceMs = 3000, killMs = 5000 } = {}) {
  const live = children.filter(running);
  for (const child of [...live].reverse()) child.kill('SIGTERM');
  const stubborn = [];
  for (const child of live) {
    if (await exited(child, graceMs)) continue;
    child.kill('SIGKILL');
    if (!(await exited(child, killMs))) stubborn.push(child.spawnfile);
  }
  if (stubborn.length) console.log(`still running after SIGKILL: ${stubborn.join(', ')}`);
}

function tail(file, lines = 20) {
  try {
    return fs.readFileSync(file, 'utf8').trimEnd().split('\n').slice(-lines).join('\n');
  } catch {
    return '(no log)';
  }
}

// Starts Xvfb on a display it chooses itself (-displayfd: it binds the first display whose
// sockets are free, which no other server can then take), so that two desktops started at once,
// or one started while another's server is still going away, cannot share a number. -noreset:
// an X server resets when its last client leaves, and refuses connections meanwhile; the readiness
// check is such a client, and the window manager that came right after it was refused ("Failed to
// open the display"). Resolves with the child and its display once the server is ready and is
// the process that listens on the display's sockets.
async function startXServer({ screen, logPath, env, timeoutMs = 30000 }) {
  const log = fs.openSync(logPath, 'w');
  const child = spawn('Xvfb', ['-displayfd', '3', '-noreset', '-screen', '0', `${screen}x24`, '-nolisten', 'tcp'],
    { env, stdio: ['ignore', log, log, 'pipe'] });
  fs.closeSync(log);
  let text = '';
  const number = await new Promise((resolve, reject) => {
    const timer = setTimeout(() => finish(new Error(`Xvfb gave no display within ${timeoutMs} ms`)), timeoutMs);
    function finish(error, value) {
      clearTimeout(timer);
      child.stdio[3].removeAllListeners('data');
      child.off('exit', onExit);
      if (error) reject(error);
      else resolve(value);
    }
    function onExit(code, signal) {
      finish(new Error(`Xvfb ended before it was ready (${signal || `exit ${code}`}):\n${tail(logPath)}`));
    }
    child.stdio[3].on('data', (chunk) => {
      text += chunk.toString();
      if (text.includes('\n')) finish(null, Number(text.trim()));
    });
    child.once('exit', onExit);
  }).catch(async (error) => {
    await endChildren([child]);
    throw error;
  });
  const strangers = foreignListeners(number, child.pid);
  if (strangers !== '' || !running(child)) {
    await endChildren([child]);
    throw new Error(`display :${number} is not the Xvfb started (${child.pid}): ${strangers || 'it ended'}`);
  }
  return { child, display: `:${number}` };
}

// Why clients of display `number` might reach another server than process `pid`: the sockets
// listening for that display (file and abstract) that are not `pid`'s, or '' when all are.
function foreignListeners(number, pid) {
  const ours = new Set();
  for (const fd of fs.readdirSync(`/proc/${pid}/fd`)) {
    try {
      const m = /^socket:\[(\d+)\]$/.exec(fs.readlinkSync(`/proc/${pid}/fd/${fd}`));
      if (m) ours.add(m[1]);
    } catch {
      // closed meanwhile
    }
  }
  const listening = fs.readFileSync('/proc/net/unix', 'utf8').split('\n').slice(1)
    .map((line) => line.trim().split(/\s+/))
    .filter((f) => f.length >= 8 && f[7].replace(/^@/, '') === `/tmp/.X11-unix/X${number}`);
  if (listening.length === 0) return 'nothing listens on its socket';
  const foreign = listening.filter((f) => !ours.has(f[6]));
  return foreign.map((f) => `${f[7]} belongs to another process`).join(', ');
}

// Whether a program can be found on the PATH.
function onPath(program) {
  try {
    execFileSync('sh', ['-c', 'command -v "$1"', 'sh', program], { stdio: 'ignore' });
    return true;
  } catch {
    return false;
  }
}

module.exports = { running, exited, endChildren, startXServer, tail, onPath };
