/*
 * Builds the main window on the skin dialog and passes the user's input to the controller. Button
 * clicks, Enter and timer ticks reach the controller only while one is set, and menu commands for
 * other dialogs leave as signals. It implements the FrontEnd calls the controller uses for the
 * board, the status text, the topmost state, the tray and sounds. The window has a fixed size:
 * placeControls puts controls at their skin rectangles, applyResolution resizes the client for the
 * screen's DPI, and OnCollapse shifts the buttons by COLLAPSE_HEIGHT. Timer delivery is cut on
 * close and in the destructor.
 */
#include "ui/base_template_dlg.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QSystemTrayIcon>
#include <QUrl>
#include <QWindow>

#include "ui/command_ids.h"
#include "ui/qt_geometry.h"
#include "ui/ui_images.h"

namespace vantro {

CBaseTemplateDlg::CBaseTemplateDlg(QWidget* parent)
    : CSkinDialog(SKIN_BITMAP, parent),
      display_(new VantroDisplay(client())),
      trayMenu_(new QMenu(this)) {
  setWindowTitle(QString::fromLatin1(TITLE));
  setWindowIcon(programIcon());
  // The window is as large as its skin, and Collapse and Expand resize it with the client.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  // Ticks that arrive while no controller is set are dropped.
  timers_.setReceiver([this](int id) {
    if (controller_) controller_->OnTimer(id);
  });
  buildMenus();
  buildTrayMenu();
  placeControls();

  // The controller is checked on each click, because it may be set after the window is built.
  connect(&autoPlayButton(), &QAbstractButton::clicked, this, [this] {
    if (controller_) controller_->OnAutoPlay();
  });
  connect(&showHintButton(), &QAbstractButton::clicked, this, [this] {
    if (controller_) controller_->OnShowHint();
  });
  connect(&playHintButton(), &QAbstractButton::clicked, this, [this] {
    if (controller_) controller_->OnPlayHint();
  });
  connect(&collapseButton(), &QAbstractButton::clicked, this, &CBaseTemplateDlg::OnCollapse);
  // Show Hint is the window's default button: Enter asks for a hint.
  for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
    // The shortcut clicks only an enabled button, so Enter does nothing while OnCollapse has
    // disabled Show Hint, that is while collapsed or while auto-play is on.
    connect(new QShortcut(key, this), &QShortcut::activated, this, [this] {
      if (showHintButton().isEnabled()) showHintButton().click();
    });
  }
}

CBaseTemplateDlg::~CBaseTemplateDlg() {
  // No tick may reach a controller that is going away with the window.
  timers_.setReceiver({});
}

void CBaseTemplateDlg::buildMenus() {
  QMenu* options = menuBar()->addMenu(tr("Options"));
  options->addAction(tr("Program options"), this, &CBaseTemplateDlg::optionsRequested);
  options->addSeparator();
  options->addAction(tr("Request a feature"), this,
                     [this] { emit supportRequested(CMD_REQUEST_FEATURE); });

  QMenu* rooms = menuBar()->addMenu(tr("Rooms"));
  rooms->addAction(tr("Pogo"), this,
                   [] { QDesktopServices::openUrl(QUrl(QString::fromLatin1(GAME_PAGE_URL))); });

  QMenu* help = menuBar()->addMenu(tr("Help"));
  help->addAction(tr("About Vantro"), this, &CBaseTemplateDlg::aboutRequested);
  help->addSeparator();
  help->addAction(tr("Website"), this, [this] { emit supportRequested(CMD_WEBSITE); });
  help->addAction(tr("Instructions"), this, [this] { emit supportRequested(CMD_INSTRUCTIONS); });
  help->addSeparator();
  help->addAction(tr("&Submit a bug report"), this,
                  [this] { emit supportRequested(CMD_BUG_REPORT); });
}

void CBaseTemplateDlg::buildTrayMenu() {
  // Restore from the menu shows the window without raising it; a double-click on the icon raises
  // it.
  trayMenu_->addAction(tr("Restore"), this, [this] { restoreFromTray(false); });
  trayMenu_->addSeparator();
  trayMenu_->addAction(tr("Options"), this, &CBaseTemplateDlg::optionsRequested);
  trayMenu_->addSeparator();
  // Exit closes the window, so closeEvent hides the tray icon and stops the ticks.
  trayMenu_->addAction(tr("Exit"), this, &QWidget::close);
}

void CBaseTemplateDlg::placeControls() {
  showHintButton().setGeometry(toQRect(SHOW_HINT_BUTTON_RECT));
  playHintButton().setGeometry(toQRect(PLAY_HINT_BUTTON_RECT));
  autoPlayButton().setGeometry(toQRect(AUTO_PLAY_BUTTON_RECT));
  collapseButton().setGeometry(toQRect(COLLAPSE_BUTTON_RECT));
  display_->setGeometry(toQRect(DISPLAY_RECT));
}

void CBaseTemplateDlg::setTickerStrip(TickerStrip* strip) {
  tickerStrip_ = strip;
  // The strip is placed against the current client size at once; applyResolution and OnCollapse
  // place it again after each resize.
  if (tickerStrip_) tickerStrip_->placeIn(clientSize());
}

void CBaseTemplateDlg::applyResolution() {
  const auto size = windowSizeForResolution(logicalDpiX(), logicalDpiY());
  // With no rule for this DPI the window keeps its skin's size.
  if (!size) return;
  // The rule sizes the whole window; the menu bar takes its share of the height.
  const int menuHeight = menuBar()->sizeHint().height();
  // For example, a rule of 400 by 600 with a 20-pixel menu bar gives a client of 400 by 580.
  client()->setFixedSize(size->width, size->height - menuHeight);
  placeControls();
  if (tickerStrip_) tickerStrip_->placeIn(clientSize());
}

void CBaseTemplateDlg::OnInitDialog() {
  // The base comes first, then the resolution, so the controller's start-up runs against the final
  // layout.
  CSkinDialog::OnInitDialog();
  applyResolution();
  if (controller_) controller_->OnInitDialog();
}

void CBaseTemplateDlg::OnCollapse() {
  setCollapseHeight(COLLAPSE_HEIGHT);
  // isExpanded() is read before setExpanded flips it: true means this click collapses.
  const bool collapsing = isExpanded();
  // A negative dy moves the buttons up and shrinks the client by the same amount.
  const int dy = collapsing ? -COLLAPSE_HEIGHT : COLLAPSE_HEIGHT;
  display_->setVisible(!collapsing);
  for (CBitmapBtn* button :
       {&autoPlayButton(), &showHintButton(), &playHintButton(), &collapseButton()}) {
    button->move(button->x(), button->y() + dy);
  }
  client()->setFixedSize(clientSize().width(), clientSize().height() + dy);
  if (tickerStrip_) tickerStrip_->placeIn(clientSize());
  const bool autoPlayOn = controller_ && controller_->isAutoPlayOn();
  // Show Hint is enabled only when the window is expanded and auto-play is off.
  showHintButton().setEnabled(!collapsing && !autoPlayOn);
  collapseButton().setText(collapsing ? tr("Expand") : tr("Collapse"));
  // The expanded flag flips last, after every use of the old state above.
  setExpanded(!collapsing);
  setExpandedLook(!collapsing);
}

bool CBaseTemplateDlg::setStatusText(int slot, const std::string& text) {
  return CSkinDialog::setStatusText(slot, QString::fromStdString(text), true);
}

void CBaseTemplateDlg::setAutoPlayLook(bool autoPlayOn) {
  CSkinDialog::setAutoPlayLook(autoPlayOn);
}

void CBaseTemplateDlg::setExpandedLook(bool expanded) {
  CSkinDialog::setExpandedLook(expanded);
}

void CBaseTemplateDlg::setTopmost(bool topmost) {
  Qt::WindowFlags flags = windowFlags();
  flags.setFlag(Qt::WindowStaysOnTopHint, topmost);
  // Before the first show there is no native window, so setting the widget flags costs nothing
  // visible.
  if (windowHandle() != nullptr) {
    // Told to the live window directly: changing the widget's flags would re-create it
    // hidden, and the window would blink.
    overrideWindowFlags(flags);
    windowHandle()->setFlags(flags);
  } else {
    setWindowFlags(flags);
  }
  // Raising happens only when turning topmost on for a visible window.
  if (topmost && isVisible()) {
    raise();
    activateWindow();
  }
}

void CBaseTemplateDlg::hideToTray() {
  // Without a tray the window stays minimised, so it can always be found again.
  if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
  // The tray icon is made on the first hide and reused afterwards, along with its connection.
  if (!tray_) {
    tray_ = new QSystemTrayIcon(windowIcon(), this);
    tray_->setToolTip(QString::fromLatin1(TRAY_TIP));
    tray_->setContextMenu(trayMenu_);
    connect(tray_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
              // Only a double-click restores the window; other activations fall to the context
              // menu or are ignored.
              if (reason == QSystemTrayIcon::DoubleClick) restoreFromTray(true);
            });
  }
  hide();
  tray_->show();
}

void CBaseTemplateDlg::restoreFromTray(bool bringToFront) {
  // showNormal also undoes a minimise, so the window comes back at its normal size.
  showNormal();
  if (tray_) tray_->hide();
  if (bringToFront) {
    raise();
    activateWindow();
  }
}

bool CBaseTemplateDlg::isAutoPlayButtonAt(DesktopPoint screen) {
  const CBitmapBtn& button = autoPlayButton();
  if (!button.isVisible()) return false;
  // The screen point is mapped into the button's own coordinates and tested against its rectangle.
  return button.rect().contains(button.mapFromGlobal(QPoint(screen.x, screen.y)));
}

void CBaseTemplateDlg::playSound(const std::string& path) {
  sound_.play(QString::fromStdString(path));
}

void CBaseTemplateDlg::pumpMessages() {
  // Runs pending Qt events; the application installs this as the desktop's pump callback so long
  // work keeps the window responsive.
  QCoreApplication::processEvents();
}

void CBaseTemplateDlg::changeEvent(QEvent* event) {
  CSkinDialog::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  const auto* change = static_cast<QWindowStateChangeEvent*>(event);
  // Only the move into the minimised state notifies; a state change while already minimised does
  // not repeat OnMinimize.
  const bool minimisedNow = isMinimized() && !(change->oldState() & Qt::WindowMinimized);
  if (minimisedNow && controller_) controller_->OnMinimize();
}

void CBaseTemplateDlg::closeEvent(QCloseEvent* event) {
  if (tray_) tray_->hide();
  // Ticks stop here before the window goes, not only in the destructor.
  timers_.setReceiver({});
  event->accept();
}

}  // namespace vantro
