'use strict';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Polls `check` every tenth of a second until it gives a truthy value, which it returns.
async function waitUntil(check, timeoutMs, what) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out after ${timeoutMs} ms waiting for ${what}`);
    await sleep(100);
  }
}

module.exports = { sleep, waitUntil };
