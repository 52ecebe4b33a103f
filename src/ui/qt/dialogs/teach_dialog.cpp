/*
 * Builds the teaching window around a TeachPresenter. Each button or screen choice calls one
 * presenter command and then redraw(), which copies the presenter's view into every control. Take
 * and Keep go through stepAsideThen, which hides the window, waits STEP_ASIDE_MS on a single-shot
 * timer, runs the command and shows the window again. When the view asks for a point, drawPicture
 * shows the taken picture in place of the progress list, and clicks on it are scaled back to
 * picture pixels for pointAt. redrawing_ stops redraw's own change of the screen list from
 * reaching chooseScreen.
 */
#include "ui/qt/dialogs/teach_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

namespace vantro {

namespace {

// Long enough for the window manager to take the window off the screen before the picture.
constexpr int STEP_ASIDE_MS = 400;

// The picture to point at is shown no wider than this, so the window stays on the screen.
constexpr int PICTURE_MAX_WIDTH = 520;

// The screen taken, shown for the user to point at: hands each left click to the window.
class PointedPicture : public QLabel {
 public:
  PointedPicture(QWidget* parent, std::function<void(QPoint)> clicked)
      : QLabel(parent), clicked_(std::move(clicked)) {
    setCursor(Qt::CrossCursor);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    // The label is aligned top left and sized to its pixmap, so the position is in the shown
    // picture's pixels.
    if (event->button() == Qt::LeftButton) clicked_(event->position().toPoint());
  }

 private:
  std::function<void(QPoint)> clicked_;
};

// The picture's rows are blue, green, red, packed; the copy outlives the picture.
QImage imageOf(const Bitmap& picture) {
  // stride is the bytes per row, so rows padded beyond width times three bytes are read correctly.
  return QImage(picture.row(0), picture.width(), picture.height(), picture.stride(),
                QImage::Format_BGR888)
      .copy();
}

// Returns the trimmed text as a non-negative number, and nothing for empty, non-numeric or
// negative text. The validator allows at most ten digits, and even 9999999999 fits in qlonglong.
std::optional<std::int64_t> numberIn(const QLineEdit* field) {
  bool ok = false;
  const qlonglong v = field->text().trimmed().toLongLong(&ok);
  if (!ok || v < 0) return std::nullopt;
  return v;
}

}  // namespace

CTeachDlg::CTeachDlg(TeachPresenter presenter, const OwnWindowCallbacks& ownWindows,
                     QWidget* parent)
    : QDialog(parent), presenter_(std::move(presenter)) {
  setWindowTitle(tr("Teach Vantro this game"));
  auto* layout = new QVBoxLayout(this);

  auto* intro = new QLabel(
      tr("If Vantro does not see your game, show it each screen below: bring the screen up in "
         "the browser, then press Take."),
      this);
  intro->setWordWrap(true);
  layout->addWidget(intro);

  auto* form = new QFormLayout;
  screens_ = new QComboBox(this);
  // Each item carries its screen's enum value as data, so findData and itemData map between items
  // and screens whatever the list's order.
  for (TeachScreen s : ALL_TEACH_SCREENS) {
    // The name is passed with an explicit size, so it need not end in a null.
    screens_->addItem(
        QString::fromUtf8(screenName(s).data(), static_cast<qsizetype>(screenName(s).size())),
        static_cast<int>(s));
  }
  form->addRow(tr("Scree&n:"), screens_);
  request_ = new QLabel(this);
  request_->setWordWrap(true);
  QFont bold = request_->font();
  bold.setBold(true);
  request_->setFont(bold);
  form->addRow(tr("Show:"), request_);
  // One validator serves both fields. It allows up to ten digits and also empty text, so a field
  // can be cleared.
  const auto* digits = new QRegularExpressionValidator(QRegularExpression("[0-9]{0,10}"), this);
  score_ = new QLineEdit(this);
  score_->setValidator(digits);
  tokens_ = new QLineEdit(this);
  tokens_->setValidator(digits);
  form->addRow(tr("&Score shown:"), score_);
  form->addRow(tr("T&okens shown:"), tokens_);
  layout->addLayout(form);

  auto* commands = new QHBoxLayout;
  takeButton_ = new QPushButton(tr("&Take"), this);
  auto* skip = new QPushButton(tr("S&kip"), this);
  keepButton_ = new QPushButton(tr("K&eep what was learned"), this);
  auto* builtIn = new QPushButton(tr("&Use built-in pictures"), this);
  commands->addWidget(takeButton_);
  commands->addWidget(skip);
  commands->addStretch();
  commands->addWidget(keepButton_);
  commands->addWidget(builtIn);
  layout->addLayout(commands);

  message_ = new QPlainTextEdit(this);
  message_->setReadOnly(true);
  // Only the last 200 lines are kept; older ones are dropped.
  message_->setMaximumBlockCount(200);
  message_->setMinimumHeight(90);
  layout->addWidget(message_);
  pointRequest_ = new QLabel(this);
  pointRequest_->setWordWrap(true);
  pointRequest_->setFont(bold);
  layout->addWidget(pointRequest_);
  picture_ = new PointedPicture(this, [this](QPoint at) { clickPicture(at); });
  layout->addWidget(picture_);
  progress_ = new QListWidget(this);
  progress_->setMinimumHeight(220);
  layout->addWidget(progress_);
  auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
  layout->addWidget(close);

  connect(screens_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // A negative index comes when the list has no selection; the guard also skips the change
    // redraw makes itself.
    if (redrawing_ || index < 0) return;
    presenter_.chooseScreen(static_cast<TeachScreen>(screens_->itemData(index).toInt()));
    redraw();
  });
  connect(takeButton_, &QPushButton::clicked, this, &CTeachDlg::take);
  connect(skip, &QPushButton::clicked, this, [this] {
    presenter_.skipScreen();
    redraw();
  });
  // The test read after keeping looks at the game too, so the window steps aside for it.
  connect(keepButton_, &QPushButton::clicked, this, [this] {
    stepAsideThen([this] {
      presenter_.keep();
      redraw();
    });
  });
  connect(builtIn, &QPushButton::clicked, this, [this] {
    presenter_.useBuiltInArtwork();
    redraw();
  });
  connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
  watchOwnWindow(this, ownWindows);
  resize(560, 560);
  redraw();
}

void CTeachDlg::take() {
  stepAsideThen([this] { takeNow(); });
}

void CTeachDlg::stepAsideThen(const std::function<void()>& look) {
  // The picture must show the game, not this window: step aside while it is taken.
  takeButton_->setEnabled(false);
  keepButton_->setEnabled(false);
  hide();
  // `look` is copied into the timer's closure because the caller's function is gone when the timer
  // fires. The timer's context is the dialog, so nothing runs after the dialog is destroyed. Keep
  // is not re-enabled here; redraw sets it from view.canKeep.
  QTimer::singleShot(STEP_ASIDE_MS, this, [this, look] {
    look();
    show();
    raise();
    takeButton_->setEnabled(true);
    redraw();
  });
}

void CTeachDlg::takeNow() {
  const bool numbers = presenter_.view().wantsNumbers;
  // Numbers are read only when the view wants them; otherwise both go as nothing, even if the
  // fields hold text.
  presenter_.takeScreen(numbers ? numberIn(score_) : std::nullopt,
                        numbers ? numberIn(tokens_) : std::nullopt);
  redraw();
}

void CTeachDlg::clickPicture(QPoint at) {
  const Bitmap& picture = presenter_.view().picture;
  const QPixmap shown = picture_->pixmap();
  if (picture.empty() || shown.isNull() || shown.width() <= 0) return;
  // Back from the size shown to the picture's own pixels.
  const double factor = static_cast<double>(picture.width()) / shown.width();
  presenter_.pointAt({static_cast<int>(at.x() * factor), static_cast<int>(at.y() * factor)});
  redraw();
}

void CTeachDlg::drawPicture() {
  const TeachView& view = presenter_.view();
  const bool pointing = !view.pointRequest.empty() && !view.picture.empty();
  pointRequest_->setVisible(pointing);
  picture_->setVisible(pointing);
  // The picture takes the progress list's place while it is pointed at.
  progress_->setVisible(!pointing);
  if (!pointing) {
    // Clearing drops the hidden pixmap, so clickPicture ignores clicks until a new picture is
    // drawn.
    picture_->clear();
    return;
  }
  pointRequest_->setText(QString::fromStdString(view.pointRequest));
  QImage image = imageOf(view.picture);
  // A wider picture is scaled down with its ratio kept, for example from 1040x800 to 520x400; a
  // narrower one is shown at its own size.
  if (image.width() > PICTURE_MAX_WIDTH)
    image = image.scaledToWidth(PICTURE_MAX_WIDTH, Qt::SmoothTransformation);
  picture_->setPixmap(QPixmap::fromImage(image));
  // Fixing the label to the image's size keeps click positions inside the picture.
  picture_->setFixedSize(image.size());
  // Tall enough for the whole picture.
  layout()->activate();
  if (height() < minimumSizeHint().height()) resize(width(), minimumSizeHint().height());
}

void CTeachDlg::redraw() {
  const TeachView& view = presenter_.view();
  redrawing_ = true;
  // findData gives -1 for a screen not in the list, which clears the selection; redrawing_ keeps
  // the resulting signal from calling chooseScreen.
  screens_->setCurrentIndex(screens_->findData(static_cast<int>(view.screen)));
  redrawing_ = false;
  request_->setText(QString::fromStdString(view.request));
  score_->setEnabled(view.wantsNumbers);
  tokens_->setEnabled(view.wantsNumbers);
  keepButton_->setEnabled(view.canKeep);
  // An empty message keeps the text shown before.
  if (!view.message.empty()) message_->setPlainText(QString::fromStdString(view.message));
  drawPicture();
  progress_->clear();
  for (const std::string& line : view.progress) progress_->addItem(QString::fromStdString(line));
  if (view.finished) {
    message_->appendPlainText(
        tr("Every piece is learned: press Keep, then try Vantro on the game."));
  }
}

}  // namespace vantro
