/*
 * Builds the About box from plain labels, two link areas and a vertical OK button box. A top row
 * holds the icon, the name and rights lines and OK. Below it sits a two-column grid of headings
 * over the contact and web-site links, then two framed notices. The texts come from the core's
 * about strings. The dialog is passed to watchOwnWindow so the callbacks learn of its native
 * window.
 */
#include "ui/qt/dialogs/about_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/support/about_texts.h"
#include "core/app/support/program_identity.h"
#include "ui/qt/dialogs/link_area.h"

namespace vantro {
namespace {

constexpr int ICON_SIZE = 32;

QIcon programIcon() {
  const QString artwork = QStringLiteral(":/ui/128.png");
  // Falls back to the application's window icon when the bundled artwork is missing; that icon may
  // be null too, which the constructor hides.
  return QFile::exists(artwork) ? QIcon(artwork) : QApplication::windowIcon();
}

// The notices are long and secondary: a small, light face keeps them out of the way.
QFont noticeFont(QFont font) {
  font.setPixelSize(11);
  font.setWeight(QFont::Light);
  return font;
}

QLabel* noticeLabel(const char* text, const QString& name, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignCenter);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setMargin(4);
  label->setFont(noticeFont(label->font()));
  // Selectable but not editable, so the text can be copied out.
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

QLabel* centredHeading(const char* text, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

CAboutDlg::CAboutDlg(const OwnWindowCallbacks& ownWindows, QWidget* parent)
    : QDialog(parent),
      webSiteLink_(new LinkArea(QString::fromUtf8(WEB_SITE_URL), QUrl(WEB_SITE_URL), this)),
      contactLink_(new LinkArea(QString::fromUtf8(SUPPORT_ADDRESS), QUrl(CONTACT_PAGE_URL), this)) {
  setWindowTitle(QString::fromUtf8(about::CAPTION));
  setObjectName(QStringLiteral("aboutDialog"));
  webSiteLink_->setObjectName(QStringLiteral("webSiteLink"));
  contactLink_->setObjectName(QStringLiteral("contactLink"));

  auto* icon = new QLabel(this);
  icon->setObjectName(QStringLiteral("programIcon"));
  const QIcon iconImage = programIcon();
  // Scales the icon to 32 by 32 pixels.
  icon->setPixmap(iconImage.pixmap(ICON_SIZE, ICON_SIZE));
  icon->setFixedSize(ICON_SIZE, ICON_SIZE);
  // No artwork: no empty square beside the name.
  icon->setVisible(!iconImage.isNull());

  // Shown as it stands: no mnemonic, and no markup taken from the text.
  auto* title = new QLabel(QString::fromUtf8(PROGRAM_TITLE), this);
  title->setObjectName(QStringLiteral("programTitle"));
  title->setTextFormat(Qt::PlainText);
  auto* rights = new QLabel(QString::fromUtf8(about::RIGHTS_LINE), this);
  rights->setObjectName(QStringLiteral("rightsLine"));
  rights->setTextFormat(Qt::PlainText);

  // Vertical, so OK stands at the right end of the top row rather than under the notices.
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Vertical, this);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  // Enter presses OK, unless a link area has the focus; that area opens its link instead.
  ok->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* names = new QVBoxLayout;
  names->addWidget(title);
  names->addWidget(rights);
  // The stretch keeps both lines at the top when the icon or the OK column is taller.
  names->addStretch();
  auto* top = new QHBoxLayout;
  top->addWidget(icon, 0, Qt::AlignTop);
  top->addSpacing(8);
  // Only the name column takes the extra width.
  top->addLayout(names, 1);
  top->addWidget(buttons, 0, Qt::AlignTop);

  auto* links = new QGridLayout;
  links->addWidget(centredHeading(about::CONTACT_HEADING, this), 0, 0);
  links->addWidget(centredHeading(about::WEB_SITE_HEADING, this), 0, 1);
  links->addWidget(contactLink_, 1, 0);
  links->addWidget(webSiteLink_, 1, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addSpacing(6);
  layout->addLayout(links);
  layout->addWidget(noticeLabel(about::LEGAL_WARNING, QStringLiteral("legalWarning"), this));
  layout->addWidget(noticeLabel(about::TRADEMARK_NOTICE, QStringLiteral("trademarkNotice"), this));
  // Wide enough that the notices wrap into a few even lines.
  setMinimumWidth(420);
  // OK starts with the focus, so a link area does not take it first and Space presses OK.
  ok->setFocus();

  // The watch is a child of the dialog and goes with it.
  watchOwnWindow(this, ownWindows);
}

}  // namespace vantro
