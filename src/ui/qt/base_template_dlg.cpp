#include "ui/qt/base_template_dlg.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QShortcut>
#include <QSystemTrayIcon>
#include <QUrl>
#include <QWindow>

#include "core/app/support/program_identity.h"
#include "core/app/view/view_changes.h"
#include "core/app/view/window_menus.h"
#include "ui/qt/qt_geometry.h"
#include "ui/qt/support/support_commands.h"
#include "ui/qt/ui_images.h"

namespace vantro {

CBaseTemplateDlg::CBaseTemplateDlg(QWidget* parent)
    : CSkinDialog(SKIN_BITMAP, parent),
      display_(new VantroDisplay(client())),
      trayMenu_(new QMenu(this)) {
  setWindowTitle(QString::fromUtf8(PROGRAM_TITLE));
  setWindowIcon(programIcon());
  // The window is as large as its skin, and Collapse and Expand resize it with the client.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  timers_.setReceiver([this](int id) {
    if (controller_) controller_->OnTimer(id);
  });
  buildMenus();
  buildTrayMenu();
  placeControls();

  connect(&autoPlayButton(), &QAbstractButton::clicked, this,
          [this] { send(WindowCommand::AutoPlay); });
  connect(&showHintButton(), &QAbstractButton::clicked, this,
          [this] { send(WindowCommand::ShowHint); });
  connect(&playHintButton(), &QAbstractButton::clicked, this,
          [this] { send(WindowCommand::PlayHint); });
  connect(&collapseButton(), &QAbstractButton::clicked, this, &CBaseTemplateDlg::OnCollapse);
  // Show Hint is the window's default button: Enter asks for a hint, and the core ignores it
  // while Show Hint is disabled.
  for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
    connect(new QShortcut(key, this), &QShortcut::activated, this,
            [this] { send(WindowCommand::ShowHint); });
  }
}

CBaseTemplateDlg::~CBaseTemplateDlg() {
  // No tick may reach a controller that is going away with the window.
  timers_.setReceiver({});
}

void CBaseTemplateDlg::send(WindowCommand command) {
  if (controller_) controller_->OnCommand(command);
}

void CBaseTemplateDlg::addItems(QMenu& menu, const MenuItem* items, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const MenuItem& item = items[i];
    if (item.isSeparator()) {
      menu.addSeparator();
    } else {
      const WindowCommand command = item.command;
      menu.addAction(QString::fromUtf8(item.text), this, [this, command] { send(command); });
    }
  }
}

void CBaseTemplateDlg::buildMenus() {
  for (const Menu& menu : MAIN_MENUS) {
    addItems(*menuBar()->addMenu(QString::fromUtf8(menu.title)), menu.items, menu.count);
  }
}

void CBaseTemplateDlg::buildTrayMenu() {
  addItems(*trayMenu_, TRAY_MENU_ITEMS.data(), TRAY_MENU_ITEMS.size());
}

void CBaseTemplateDlg::placeControls() {
  const WindowLayout layout =
      windowLayout({clientSize().width(), clientSize().height()}, isExpanded(), isExpanded());
  placeButtons(layout);
  display_->setGeometry(toQRect(DISPLAY_RECT));
}

void CBaseTemplateDlg::placeButtons(const WindowLayout& layout) {
  showHintButton().setGeometry(toQRect(layout.showHint));
  playHintButton().setGeometry(toQRect(layout.playHint));
  autoPlayButton().setGeometry(toQRect(layout.autoPlay));
  collapseButton().setGeometry(toQRect(layout.collapse));
}

void CBaseTemplateDlg::setTickerStrip(TickerStrip* strip) {
  tickerStrip_ = strip;
  if (tickerStrip_) tickerStrip_->placeIn(clientSize());
}

void CBaseTemplateDlg::applyResolution() {
  const auto size = windowSizeForResolution(logicalDpiX(), logicalDpiY());
  if (!size) return;
  // The rule sizes the whole window; the menu bar takes its share of the height.
  const int menuHeight = menuBar()->sizeHint().height();
  client()->setFixedSize(size->width, size->height - menuHeight);
  placeControls();
  if (tickerStrip_) tickerStrip_->placeIn(clientSize());
}

void CBaseTemplateDlg::OnInitDialog() {
  CSkinDialog::OnInitDialog();
  applyResolution();
  if (controller_) controller_->OnInitDialog();
}

void CBaseTemplateDlg::OnCollapse() {
  send(WindowCommand::Collapse);
}

void CBaseTemplateDlg::showView(const WindowView& view) {
  const ViewChanges changes = viewChanges(shown_, view);
  showButtons(view);
  if (changes.expanded) showExpanded(view.expanded);
  for (int slot = 0; slot < STATUS_SLOT_COUNT; ++slot) {
    const auto at = static_cast<std::size_t>(slot);
    if (changes.status[at]) setStatusText(slot, QString::fromStdString(view.status[at]), true);
  }
  display_->showFrame(view.board);
  if (changes.topmost) showTopmost(view.topmost);
  if (changes.hiddenToTray) {
    if (view.hiddenToTray) {
      hideToTray();
    } else {
      restoreFromTray();
    }
  }
  shown_ = view;
}

void CBaseTemplateDlg::showExpanded(bool expanded) {
  if (expanded == isExpanded()) return;
  setCollapseHeight(COLLAPSE_HEIGHT);
  const WindowLayout layout =
      windowLayout({clientSize().width(), clientSize().height()}, isExpanded(), expanded);
  display_->setVisible(layout.displayShown);
  placeButtons(layout);
  client()->setFixedSize(layout.client.width, layout.client.height);
  if (tickerStrip_) tickerStrip_->placeIn(clientSize());
  setExpanded(expanded);
  client()->update();
}

void CBaseTemplateDlg::showTopmost(bool topmost) {
  Qt::WindowFlags flags = windowFlags();
  flags.setFlag(Qt::WindowStaysOnTopHint, topmost);
  if (windowHandle() != nullptr) {
    // Told to the live window directly: changing the widget's flags would re-create it
    // hidden, and the window would blink.
    overrideWindowFlags(flags);
    windowHandle()->setFlags(flags);
  } else {
    setWindowFlags(flags);
  }
  if (topmost && isVisible()) {
    raise();
    activateWindow();
  }
}

void CBaseTemplateDlg::hideToTray() {
  // Without a tray the window stays minimised, so it can always be found again.
  if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
  if (!tray_) {
    tray_ = new QSystemTrayIcon(windowIcon(), this);
    tray_->setToolTip(QString::fromUtf8(PROGRAM_NAME));
    tray_->setContextMenu(trayMenu_);
    connect(tray_, &QSystemTrayIcon::activated, this, &CBaseTemplateDlg::onTrayActivated);
  }
  hide();
  tray_->show();
}

void CBaseTemplateDlg::onTrayActivated(QSystemTrayIcon::ActivationReason reason) {
  // Some desktops report only a single click (Trigger) for the tray icon, others a double click
  // as well: either brings the window back.
  if (reason != QSystemTrayIcon::DoubleClick && reason != QSystemTrayIcon::Trigger) return;
  send(WindowCommand::TrayRestore);
  raise();
  activateWindow();
}

void CBaseTemplateDlg::restoreFromTray() {
  showNormal();
  if (tray_) tray_->hide();
}

bool CBaseTemplateDlg::isAutoPlayButtonAt(DesktopPoint screen) {
  const CBitmapBtn& button = autoPlayButton();
  if (!button.isVisible()) return false;
  return button.rect().contains(button.mapFromGlobal(QPoint(screen.x, screen.y)));
}

void CBaseTemplateDlg::playSound(const std::string& path) {
  sound_.play(QString::fromStdString(path));
}

void CBaseTemplateDlg::pumpMessages() {
  QCoreApplication::processEvents();
}

void CBaseTemplateDlg::openUrl(const std::string& url) {
  QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

void CBaseTemplateDlg::openInstructions() {
  HelpFile();
}

void CBaseTemplateDlg::openPracticeGame() {
  PracticeGame();
}

void CBaseTemplateDlg::openOptionsDialog() {
  if (openers_.options) openers_.options();
}

void CBaseTemplateDlg::openTeachDialog() {
  if (openers_.teach) openers_.teach();
}

void CBaseTemplateDlg::useBuiltInArtwork() {
  if (openers_.builtIn) openers_.builtIn();
}

void CBaseTemplateDlg::openAboutDialog() {
  if (openers_.about) openers_.about();
}

void CBaseTemplateDlg::openBugReport(WindowHandle gameWindow) {
  if (openers_.bugReport) openers_.bugReport(gameWindow);
}

void CBaseTemplateDlg::showNotice(const std::string& title, const std::string& text) {
  // Opened without a modal loop, so no timer tick or auto-play step waits for the user.
  auto* box = new QMessageBox(QMessageBox::Information, QString::fromStdString(title),
                              QString::fromStdString(text), QMessageBox::Ok, this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);
  box->show();
}

void CBaseTemplateDlg::quit() {
  quitting_ = true;
  if (tray_) tray_->hide();
  hide();
  // Queued: the event loop may not run yet, or a step may be waiting inside this command; the
  // program ends when control is back in the loop.
  QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                            Qt::QueuedConnection);
}

void CBaseTemplateDlg::changeEvent(QEvent* event) {
  CSkinDialog::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  const auto* change = static_cast<QWindowStateChangeEvent*>(event);
  const bool minimisedNow = isMinimized() && !(change->oldState() & Qt::WindowMinimized);
  if (minimisedNow) send(WindowCommand::Minimize);
}

void CBaseTemplateDlg::closeEvent(QCloseEvent* event) {
  // Closing the window is Exit, whatever else is going on.
  if (!quitting_) send(WindowCommand::Exit);
  if (tray_) tray_->hide();
  timers_.setReceiver({});
  event->accept();
}

}  // namespace vantro
