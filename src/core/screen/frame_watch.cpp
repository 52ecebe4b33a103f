/*
 * Lets a press go ahead only when the latest read is fresh, settled and unobstructed and still
 * shows the frame the move was decided from. noteRead carries `sameSince` forward while
 * unobstructed reads keep an equal key, and lastReadSettled measures that span. notePressed counts
 * presses made from an unchanged key, which verdict turns into Unresponsive. Cover time starts at
 * the first obstructed read or refused press and clears on an unobstructed read, a press or
 * restart.
 */
#include "core/screen/frame_watch.h"

namespace vantro {

void FrameWatch::noteRead(const FrameRead& read) {
  const bool same = last_ && last_->unobstructed && read.unobstructed && last_->key == read.key;
  // The start is kept only across unobstructed reads with equal keys, so reads with one key at
  // 1000, 1050 and 1120 keep 1000 and settle at 1120.
  const std::uint32_t sameSince = same ? last_->sameSince : read.tick;
  last_ = read;
  last_->sameSince = sameSince;
  viewChanged_ = false;
  if (read.unobstructed) {
    coveredSince_.reset();
  } else {
    noteCovered(read.tick);
  }
}

bool FrameWatch::needsReread(std::uint32_t tick, WindowHandle foreground,
                             PixelBounds windowRect) const {
  if (!last_ || viewChanged_) return true;
  // Unsigned subtraction keeps the age right across a wrap of the tick counter.
  return tick - last_->tick > FRESH_READ_MS || foreground != last_->foreground ||
         windowRect != last_->key.windowRect;
}

FrameWatch::Verdict FrameWatch::verdict(std::uint32_t tick) {
  if (!last_ || !decision_ || last_->key != decision_->key) return Verdict::StaleFrame;
  if (!last_->unobstructed) {
    noteCovered(tick);
    return Verdict::Covered;
  }
  if (!lastReadSettled()) return Verdict::Unsettled;
  // A result screen may stay a while after its button was pressed; it is no sign of a game that
  // ignores presses.
  const bool resultScreen = isMarkerSet(decision_->key.text, POS_PLAY_AGAIN);
  if (!resultScreen && pressedFrom_ == decision_->key &&
      unchangedPresses_ + 1 >= UNRESPONSIVE_PRESSES) {
    unresponsive_ = true;
    return Verdict::Unresponsive;
  }
  return Verdict::Press;
}

void FrameWatch::notePressed(std::uint32_t tick) {
  coveredSince_.reset();
  if (!decision_) return;
  pressedAt_ = tick;
  const FrameKey& key = decision_->key;
  const bool resultScreen = isMarkerSet(key.text, POS_PLAY_AGAIN);
  // With UNRESPONSIVE_PRESSES at 6, six presses from one key leave the count at 5, so the next
  // verdict refuses.
  unchangedPresses_ = !resultScreen && pressedFrom_ == key ? unchangedPresses_ + 1 : 0;
  pressedFrom_ = key;
}

bool FrameWatch::repeatsRecentPress(std::uint32_t tick, std::uint32_t gap) const {
  return decision_ && pressedFrom_ && *pressedFrom_ == decision_->key &&
         !isMarkerSet(decision_->key.text, POS_PLAY_AGAIN) && tick - pressedAt_ < gap;
}

bool FrameWatch::lastReadSettled() const {
  return last_ && last_->unobstructed && last_->allKnown &&
         last_->tick - last_->sameSince >= SETTLE_INTERVAL_MS;
}

std::uint32_t FrameWatch::coveredFor(std::uint32_t tick) const {
  return coveredSince_ ? tick - *coveredSince_ : 0;
}

void FrameWatch::noteCovered(std::uint32_t tick) {
  // The earliest start is kept, so later covered reads do not restart the count.
  if (!coveredSince_) coveredSince_ = tick;
}

void FrameWatch::restart() {
  pressedFrom_.reset();
  unchangedPresses_ = 0;
  unresponsive_ = false;
  coveredSince_.reset();
}

}  // namespace vantro
