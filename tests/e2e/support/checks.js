// What the page's record of mouse presses says about how vantro played.
'use strict';

// Presses on the play screen: each must have popped a group (the board changed) or picked up an
// item (the score rose by a sand bag's 50 points with the board unchanged).
function idlePresses(presses) {
  return presses.filter((p) => p.before.screen === 'play' && p.after &&
    p.after.board === p.before.board && p.after.score === p.before.score);
}

// The games the page finished, in order, with what its result screen showed.
function finishedGames(presses) {
  return presses
    .filter((p) => p.after && p.before.screen === 'play' && p.after.screen === 'result')
    .map((p) => ({ score: p.after.score, tokens: p.after.tokens }));
}

// Statistics as vantro should count them from those games.
function expectedStatistics(games) {
  return {
    games: games.length,
    hiscore: games.reduce((best, g) => Math.max(best, g.score), 0),
    tokens: games.reduce((sum, g) => sum + g.tokens, 0),
  };
}

function inside(point, rect) {
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

// Logged click points that lie outside every one of the window's rectangles.
function clicksOutside(points, rects) {
  return points.filter((p) => !rects.some((r) => inside(p, r)));
}

// The cells of a 49-character board (row by row, top row first) form one group of two or more
// touching balloons of one colour.
function isPoppableGroup(board, cells) {
  if (cells.length < 2) return false;
  const colour = board[cells[0]];
  if (!'12345'.includes(colour) || cells.some((i) => board[i] !== colour)) return false;
  const wanted = new Set(cells);
  const reached = new Set([cells[0]]);
  const stack = [cells[0]];
  while (stack.length) {
    const i = stack.pop();
    const r = Math.floor(i / 7);
    const c = i % 7;
    for (const [nr, nc] of [[r, c + 1], [r + 1, c], [r, c - 1], [r - 1, c]]) {
      const n = nr * 7 + nc;
      if (nr >= 0 && nr < 7 && nc >= 0 && nc < 7 && wanted.has(n) && !reached.has(n)) {
        reached.add(n);
        stack.push(n);
      }
    }
  }
  return reached.size === cells.length;
}

// Where the game may be pressed, in screen pixels, for the ordinary layout of the practice page
// whose top-left corner lies at `origin`: the sky panel with the board and the items, and the
// play-again, green and yellow buttons (the page's anchor is at (352, 400)). The buttons are the
// areas the page itself takes a press on. A page drawn at `scale` (display scale times page zoom)
// has every target that many times larger, measured from the canvas's corner at `origin`.
function gameTargets(origin, scale = 1) {
  const X = origin.x + 352 * scale;
  const Y = origin.y + 400 * scale;
  const box = (l, t, r, b) => ({
    left: Math.floor(X + l * scale), top: Math.floor(Y + t * scale),
    right: Math.ceil(X + (r + 1) * scale), bottom: Math.ceil(Y + (b + 1) * scale) });
  return [box(-334, -386, -8, 56), box(-3, -14, 156, 18), box(372, -42, 532, -16), box(8, 8, 86, 34)];
}

// Presses outside every target, or inside any of the windows that lay over the game.
function pressesOffTheGame(presses, targets, covers = []) {
  return presses.filter((p) => !targets.some((r) => inside(p, r)) || covers.some((r) => inside(p, r)));
}

// Presses recorded at the X server ({ x, y, at }) that fell on one of the page's overlays while it
// was shown. Overlays are as the page lists them (times in epoch ms, rectangles in canvas pixels);
// `origin` is the page's screen origin. The recorder notes a press a little after the page takes
// it, so `slackMs` widens each overlay's time on both sides.
function pressesOnOverlays(presses, overlays, origin, slackMs = 0) {
  return presses.filter((p) => overlays.some((o) => {
    const rect = { left: o.rect.left + origin.x, top: o.rect.top + origin.y, right: o.rect.right + origin.x, bottom: o.rect.bottom + origin.y };
    return inside(p, rect) && p.at >= o.start - slackMs && (o.end === null || p.at <= o.end + slackMs);
  }));
}

module.exports = {
  gameTargets, pressesOnOverlays,
  pressesOffTheGame, idlePresses, finishedGames, expectedStatistics, clicksOutside, isPoppableGroup };
