'use strict';

// Vantro's event log and output as a test desktop reads them, for the X11 and the Wayland
// desktop alike: each keeps the log at `logPath` and vantro's output in `dir`/vantro.log, and
// notes vantro's exit in `vantroExit`.
const fs = require('node:fs');
const path = require('node:path');
const { waitUntil } = require('./wait');

const vantroLog = {
  log() {
    try {
      return fs.readFileSync(this.logPath, 'utf8');
    } catch {
      return '';
    }
  },

  logLines(pattern) {
    return this.log().split('\n').filter((line) => pattern.test(line));
  },

  // A log line that does not come fails with the end of vantro's event log and of its output,
  // so that a failure on a CI machine can be understood from the test's output alone.
  async waitForLog(pattern, timeoutMs, from = 0) {
    try {
      return await waitUntil(() => this.logLines(pattern).length > from, timeoutMs, `log line ${pattern}`);
    } catch (error) {
      error.message += `\n${this.diagnostics()}`;
      throw error;
    }
  },

  diagnostics() {
    const tail = (file, lines) => {
      try {
        return fs.readFileSync(path.join(this.dir, file), 'utf8').trimEnd().split('\n').slice(-lines).join('\n');
      } catch {
        return '(none)';
      }
    };
    const exit = this.vantroExit ? `vantro ended: ${JSON.stringify(this.vantroExit)}` : 'vantro is running';
    return `${exit}\n--- vantro's event log, last lines:\n${tail(path.basename(this.logPath), 15)}` +
      `\n--- vantro's output:\n${tail('vantro.log', 15)}`;
  },
};

module.exports = { vantroLog };
