#pragma once

#include <QDialog>

#include "ui/qt/dialogs/own_window_watch.h"

class QLabel;

namespace vantro {

class LinkArea;

// The About box: the program's icon, name and version, the rights line, the contact and web-site
// links, the legal warning and the trademark notice. Modal; OK, Escape, Enter and the close box
// end it.
class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CAboutDlg(const OwnWindowCallbacks& ownWindows = {}, QWidget* parent = nullptr);

  LinkArea* webSiteLink() const { return webSiteLink_; }
  LinkArea* contactLink() const { return contactLink_; }

 private:
  LinkArea* webSiteLink_;
  LinkArea* contactLink_;
};

}  // namespace vantro
