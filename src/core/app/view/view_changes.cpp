/*
 * Compares the view a front end shows with the next one, field by field, so the front end redraws
 * only what changed. When no view is shown yet, every part is marked except the tray flag, which
 * simply follows the next view.
 */
#include "core/app/view/view_changes.h"

namespace vantro {

ViewChanges viewChanges(const std::optional<WindowView>& shown, const WindowView& next) {
  ViewChanges changes;
  if (!shown) {
    changes.autoPlayFace = true;
    changes.expanded = true;
    changes.status.fill(true);
    changes.topmost = true;
    changes.hiddenToTray = next.hiddenToTray;
    return changes;
  }
  changes.autoPlayFace = next.autoPlay.face != shown->autoPlay.face;
  changes.expanded = next.expanded != shown->expanded;
  for (std::size_t slot = 0; slot < changes.status.size(); ++slot) {
    changes.status[slot] = next.status[slot] != shown->status[slot];
  }
  changes.topmost = next.topmost != shown->topmost;
  changes.hiddenToTray = next.hiddenToTray != shown->hiddenToTray;
  return changes;
}

}  // namespace vantro
