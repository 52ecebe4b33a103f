// The page's own record of the mouse presses it receives, the same under X11 and Wayland.
'use strict';

// Runs in the page (an init script, so it sees every document of the context; it may use nothing
// from this file). Each press is kept in window.vantroPresses with the game's state just before
// and just after it, so a test can tell a press that popped a group from one that did nothing;
// with its screen point, its time and whether the page had the focus; and with its point on the
// game's canvas in the canvas's own pixels (null off the canvas) and the page's scale then, so
// that a press can be judged whatever the page is drawn at.
function recordPagePresses() {
  window.vantroPresses = [];
  const snapshot = () => {
    const s = window.vantroPractice || {};
    return {
      screen: s.screen, board: s.board, score: s.score, tokens: s.tokens, games: s.games,
      moving: s.moving, motionDue: s.motionDue,
    };
  };
  const onCanvas = (e) => {
    const canvas = document.querySelector('canvas');
    if (!canvas) return null;
    const r = canvas.getBoundingClientRect();
    const x = (e.clientX - r.left) * (canvas.width / r.width);
    const y = (e.clientY - r.top) * (canvas.height / r.height);
    return x >= 0 && y >= 0 && x < canvas.width && y < canvas.height ? { x, y } : null;
  };
  // Taken before the page's own handlers (capture) for the state before, and after them
  // (bubble) for the state the press left.
  window.addEventListener('mousedown', (e) => {
    window.vantroPresses.push({
      x: e.screenX, y: e.screenY, button: e.button, at: Date.now(), focused: document.hasFocus(),
      canvas: onCanvas(e), ratio: window.devicePixelRatio, before: snapshot(),
    });
  }, true);
  window.addEventListener('mousedown', () => {
    const last = window.vantroPresses[window.vantroPresses.length - 1];
    if (last) last.after = snapshot();
  }, false);
}

module.exports = { recordPagePresses };
