/*
 * Leaves every window's class unchanged where no such notion exists.
 */
#include "ui/qt/support/window_class.h"

namespace vantro {

void setWindowClass(QWidget*, const char*) {}

}  // namespace vantro
