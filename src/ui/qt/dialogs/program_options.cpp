/*
 * Builds the program options dialog and keeps its controls in step with an OptionsForm. The
 * constructor lays out the groups and wires the buttons, draws the form once, then connects every
 * control's edit signal. Each edit goes through edit(), which calls one form setter and then
 * loadControls() to redraw all controls from the form's values, enabled states and speed text.
 * loadControls blocks the controls' signals while it writes, so a redraw never feeds back into the
 * form. Test and Browse use the Services callbacks when they are set; otherwise they use a
 * SoundPlayer made on first use or the desktop's file dialog.
 */
#include "ui/qt/dialogs/program_options.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <initializer_list>
#include <vector>

#include "core/app/view/options_texts.h"
#include "ui/qt/dialogs/sound_file_dialog.h"
#include "ui/qt/dialogs/sound_player.h"

namespace vantro {
namespace {

// Side of the square test and browse buttons in pixels; their icons are drawn at ICON_SIZE inside
// it.
constexpr int SMALL_BUTTON_SIZE = 24;
constexpr int ICON_SIZE = 16;

// The artwork's icon when it is there, else the style's icon of the same meaning.
QIcon iconOr(const QString& resource, QStyle::StandardPixmap fallback, const QWidget* widget) {
  // QFile::exists also answers for ":/" resource paths, so an image missing from the resources
  // falls back to the style's icon instead of giving an empty one.
  return QFile::exists(resource) ? QIcon(resource) : widget->style()->standardIcon(fallback);
}

// The object name lets findChild look the box up by name.
QCheckBox* checkBox(const QString& caption, const QString& name, QWidget* parent) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  return box;
}

// The button shows only an icon, so its tip doubles as the accessible name for screen readers.
// StrongFocus lets it take focus by both tab and click.
QToolButton* smallIconButton(const QString& name, const QIcon& icon, const QString& tip,
                             QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setIcon(icon);
  button->setIconSize(QSize(ICON_SIZE, ICON_SIZE));
  button->setFixedSize(SMALL_BUTTON_SIZE, SMALL_BUTTON_SIZE);
  button->setToolTip(tip);
  button->setAccessibleName(tip);
  button->setFocusPolicy(Qt::StrongFocus);
  return button;
}

// Adds one item per entry, in order, decoding each C string as UTF-8, so an item's index is its
// position in the range; the play time and Try for lists rely on that index.
void fillList(QComboBox* combo, const auto& entries) {
  for (const char* entry : entries) combo->addItem(QString::fromUtf8(entry));
}

}  // namespace

// buildControls must run first, because loadControls and connectEdits use the control pointers it
// sets.
CProgramOptions::CProgramOptions(OptionsForm& form, Services services, QWidget* parent)
    : QDialog(parent), form_(form), services_(std::move(services)) {
  setObjectName(QStringLiteral("programOptions"));
  setWindowTitle(QString::fromUtf8(options_texts::CAPTION));
  buildControls();
  watchOwnWindow(this, services_.ownWindows);
  loadControls();
  connectEdits();
}

CProgramOptions::~CProgramOptions() = default;

// The boxes are created with the dialog as parent; adding them to the group's layout reparents
// them into the group.
QGroupBox* CProgramOptions::buildGeneralGroup() {
  auto* general = new QGroupBox(QStringLiteral("General"), this);
  alwaysOnTop_ = checkBox(QStringLiteral("Always on &top"), QStringLiteral("AlwaysOnTop"), this);
  alwaysOnTop_->setToolTip(QStringLiteral("Keep Vantro's window above other windows"));
  alwaysHint_ = checkBox(QStringLiteral("Always &hint"), QStringLiteral("AlwaysHint"), this);
  alwaysHint_->setToolTip(QStringLiteral("Show the best move whenever the game waits for one"));
  minimizeToTray_ =
      checkBox(QStringLiteral("&Minimize to tray"), QStringLiteral("MinimizeToTray"), this);
  minimizeToTray_->setToolTip(
      QStringLiteral("When minimised, Vantro leaves the task bar for an icon in the tray"));
  auto* generalLayout = new QVBoxLayout(general);
  generalLayout->addWidget(alwaysOnTop_);
  generalLayout->addWidget(alwaysHint_);
  generalLayout->addWidget(minimizeToTray_);
  return general;
}

QGroupBox* CProgramOptions::buildAutoPlayGroup() {
  auto* autoPlay = new QGroupBox(QStringLiteral("Auto play"), this);
  alwaysPlayAgain_ =
      checkBox(QStringLiteral("Always &play again"), QStringLiteral("AlwaysPlayAgain"), this);
  alwaysPlayAgain_->setToolTip(
      QStringLiteral("Auto-play starts the next game when one ends; needed for a play time"));
  playTimeCombo_ = new QComboBox(this);
  playTimeCombo_->setObjectName(QStringLiteral("playTimeCombo"));
  // An item's index is the PlayTime value itself: loadControls selects values.PlayTime, and
  // choosePlayTime receives the activated index.
  fillList(playTimeCombo_, options_texts::PLAY_TIME_ENTRIES);
  playTimeCombo_->setToolTip(QStringLiteral("How long auto-play keeps playing"));
  auto* playTimeLabel = new QLabel(QStringLiteral("Play T&ime"), this);
  playTimeLabel->setBuddy(playTimeCombo_);
  auto* playTimeRow = new QHBoxLayout;
  playTimeRow->addWidget(playTimeLabel);
  playTimeRow->addWidget(playTimeCombo_, 1);
  auto* autoPlayLayout = new QVBoxLayout(autoPlay);
  autoPlayLayout->addWidget(alwaysPlayAgain_);
  autoPlayLayout->addLayout(playTimeRow);
  autoPlayLayout->addStretch();
  return autoPlay;
}

QGroupBox* CProgramOptions::buildSoundGroup() {
  auto* sound = new QGroupBox(QStringLiteral("Sound"), this);
  playSoundOnStart_ =
      checkBox(QStringLiteral("Play &sound on startup"), QStringLiteral("PlaySoundOnStart2"), this);
  soundFileEdit_ = new QLineEdit(this);
  soundFileEdit_->setObjectName(QStringLiteral("SoundFile"));
  soundFileEdit_->setToolTip(
      QStringLiteral("A WAV file. A name without a folder is looked for in Vantro's folder."));
  soundFileEdit_->setAccessibleName(QStringLiteral("Sound file"));
  testButton_ = smallIconButton(QStringLiteral("testButton"),
                                iconOr(QStringLiteral(":/ui/133.png"), QStyle::SP_MediaPlay, this),
                                QStringLiteral("Play the sound"), this);
  browseButton_ =
      smallIconButton(QStringLiteral("browseButton"),
                      iconOr(QStringLiteral(":/ui/134.png"), QStyle::SP_DirOpenIcon, this),
                      QStringLiteral("Choose a sound file"), this);
  // The edit takes all spare width; the two fixed-size buttons stay at its right.
  auto* soundFileRow = new QHBoxLayout;
  soundFileRow->addWidget(soundFileEdit_, 1);
  soundFileRow->addWidget(testButton_);
  soundFileRow->addWidget(browseButton_);
  auto* soundLayout = new QVBoxLayout(sound);
  soundLayout->addWidget(playSoundOnStart_);
  soundLayout->addLayout(soundFileRow);
  return sound;
}

// The group gets no title here; loadControls sets it from form_.speedText() after every edit.
QGroupBox* CProgramOptions::buildSpeedGroup() {
  speedGroup_ = new QGroupBox(this);
  speedGroup_->setObjectName(QStringLiteral("speedGroup"));
  speedSlider_ = new QSlider(Qt::Horizontal, this);
  speedSlider_->setObjectName(QStringLiteral("speedSlider"));
  speedSlider_->setRange(PLAY_SPEED_MIN, PLAY_SPEED_MAX);
  // Tick, single and page steps of one make every key press and tick stop on a whole speed between
  // PLAY_SPEED_MIN and PLAY_SPEED_MAX.
  speedSlider_->setTickInterval(1);
  speedSlider_->setSingleStep(1);
  speedSlider_->setPageStep(1);
  speedSlider_->setTickPosition(QSlider::TicksBothSides);
  speedSlider_->setToolTip(
      QStringLiteral("The pause between auto-play moves: 1 is the shortest, 10 the longest"));
  speedSlider_->setAccessibleName(QStringLiteral("Play speed"));
  auto* speedLayout = new QHBoxLayout(speedGroup_);
  // Lower values are the shorter pauses, so "fast" sits at the slider's minimum end.
  speedLayout->addWidget(new QLabel(QStringLiteral("fast"), this));
  speedLayout->addWidget(speedSlider_, 1);
  speedLayout->addWidget(new QLabel(QStringLiteral("slow"), this));
  return speedGroup_;
}

QGroupBox* CProgramOptions::buildGameGroup() {
  auto* game = new QGroupBox(QStringLiteral("Game options"), this);
  tryForCombo_ = new QComboBox(this);
  tryForCombo_->setObjectName(QStringLiteral("tryForCombo"));
  // The combo is editable so a count can be typed. NoInsert keeps typed text out of the list, so
  // item indexes keep matching numbersolve.
  tryForCombo_->setEditable(true);
  tryForCombo_->setInsertPolicy(QComboBox::NoInsert);
  fillList(tryForCombo_, options_texts::TRY_FOR_ENTRIES);
  tryForCombo_->setToolTip(
      QStringLiteral("How many balloons the solver may leave on the board at the end"));
  auto* tryForLabel = new QLabel(QStringLiteral("Try &for"), this);
  tryForLabel->setBuddy(tryForCombo_);
  exactSolve_ =
      checkBox(QStringLiteral("P&erfect play (exact solver)"), QStringLiteral("exactsolve"), this);
  exactSolve_->setToolTip(QString::fromUtf8(options_texts::EXACT_SOLVE_DESCRIPTION));
  auto* tryForRow = new QHBoxLayout;
  tryForRow->addWidget(tryForLabel);
  tryForRow->addWidget(tryForCombo_);
  tryForRow->addWidget(new QLabel(QStringLiteral("balloons"), this));
  tryForRow->addStretch();
  auto* gameLayout = new QVBoxLayout(game);
  gameLayout->addLayout(tryForRow);
  gameLayout->addWidget(exactSolve_);
  return game;
}

// OK is the default button, so Enter accepts. Default and Cancel have autoDefault off so that
// focusing them does not move Enter onto them. The stretches on both sides centre the three
// buttons.
QHBoxLayout* CProgramOptions::buildButtonRow() {
  okButton_ = new QPushButton(QStringLiteral("OK"), this);
  okButton_->setObjectName(QStringLiteral("okButton"));
  okButton_->setDefault(true);
  defaultButton_ = new QPushButton(QStringLiteral("&Default"), this);
  defaultButton_->setObjectName(QStringLiteral("defaultButton"));
  defaultButton_->setAutoDefault(false);
  defaultButton_->setToolTip(
      QStringLiteral("Show the default options; nothing is saved until you choose OK"));
  cancelButton_ = new QPushButton(QStringLiteral("Cancel"), this);
  cancelButton_->setObjectName(QStringLiteral("cancelButton"));
  cancelButton_->setAutoDefault(false);
  auto* buttonRow = new QHBoxLayout;
  buttonRow->addStretch();
  buttonRow->addWidget(okButton_);
  buttonRow->addWidget(defaultButton_);
  buttonRow->addWidget(cancelButton_);
  buttonRow->addStretch();
  return buttonRow;
}

// The General and Auto play groups share the first row; every later row spans both columns.
// SetFixedSize sizes the dialog to its layout and regrows it when, for example, the speed title
// gets longer.
void CProgramOptions::buildControls() {
  auto* layout = new QGridLayout(this);
  layout->addWidget(buildGeneralGroup(), 0, 0);
  layout->addWidget(buildAutoPlayGroup(), 0, 1);
  layout->addWidget(buildSoundGroup(), 1, 0, 1, 2);
  layout->addWidget(buildSpeedGroup(), 2, 0, 1, 2);
  layout->addWidget(buildGameGroup(), 3, 0, 1, 2);
  layout->addLayout(buildButtonRow(), 4, 0, 1, 2);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(testButton_, &QToolButton::clicked, this, &CProgramOptions::OnTest);
  connect(browseButton_, &QToolButton::clicked, this, &CProgramOptions::OnBrowse);
  connect(defaultButton_, &QPushButton::clicked, this, &CProgramOptions::OnDefault);
  // OK goes to the overridden accept, which commits first. Cancel only rejects, leaving the form's
  // commit uncalled.
  connect(okButton_, &QPushButton::clicked, this, &CProgramOptions::accept);
  connect(cancelButton_, &QPushButton::clicked, this, &CProgramOptions::reject);
}

// Every change to the form passes through here. The redraw that follows also shows knock-on
// effects of the change, such as playTimeEnabled() or soundControlsEnabled() changing.
template <typename Edit>
void CProgramOptions::edit(Edit&& change) {
  change();
  loadControls();
}

void CProgramOptions::connectEdits() {
  // Each box hands its state to its setter. Plain lambdas: a call through a member-function
  // pointer kept in the capture tripped AddressSanitizer's stack checks here.
  const auto onToggle = [this](QCheckBox* box, auto set) {
    // `set` is copied into the slot and again into the edit closure, so nothing refers to
    // onToggle's frame once connectEdits returns.
    connect(box, &QCheckBox::toggled, this,
            [this, set](bool on) { edit([this, set, on] { set(form_, on); }); });
  };
  onToggle(alwaysOnTop_, [](OptionsForm& form, bool on) { form.setAlwaysOnTop(on); });
  onToggle(alwaysHint_, [](OptionsForm& form, bool on) { form.setAlwaysHint(on); });
  onToggle(minimizeToTray_, [](OptionsForm& form, bool on) { form.setMinimizeToTray(on); });
  onToggle(alwaysPlayAgain_, [](OptionsForm& form, bool on) { form.setAlwaysPlayAgain(on); });
  onToggle(playSoundOnStart_, [](OptionsForm& form, bool on) { form.setPlaySoundOnStart(on); });
  onToggle(exactSolve_, [](OptionsForm& form, bool on) { form.setExactSolve(on); });
  // activated fires only on the user's choice, not on the setCurrentIndex in loadControls.
  connect(playTimeCombo_, &QComboBox::activated, this,
          [this](int index) { edit([this, index] { form_.choosePlayTime(index); }); });
  // Each keystroke stores the text as the sound file. The redraw then finds the edit already
  // showing that value and leaves it, and its cursor, alone.
  connect(soundFileEdit_, &QLineEdit::textChanged, this, [this](const QString& text) {
    edit([this, file = text.toStdString()] { form_.setSoundFile(file); });
  });
  connect(speedSlider_, &QSlider::valueChanged, this,
          [this](int position) { edit([this, position] { form_.setPlaySpeed(position); }); });
  // Every change of the list's text, typed or chosen, goes to chooseTryFor as text; the form
  // decides which entry it means.
  connect(tryForCombo_, &QComboBox::editTextChanged, this,
          [this](const QString& text) { edit([&] { form_.chooseTryFor(text.toStdString()); }); });
}

void CProgramOptions::loadControls() {
  const Options& values = form_.values();
  // The form's answer is drawn without running the edits again; a control that already shows
  // its value is left alone, so typing in the sound file or the Try for list is not disturbed.
  std::vector<QSignalBlocker> quiet;
  for (QObject* control : std::initializer_list<QObject*>{
           alwaysOnTop_, alwaysHint_, minimizeToTray_, alwaysPlayAgain_, playTimeCombo_,
           playSoundOnStart_, soundFileEdit_, speedSlider_, tryForCombo_, exactSolve_}) {
    quiet.emplace_back(control);
  }
  alwaysOnTop_->setChecked(values.AlwaysOnTop);
  alwaysHint_->setChecked(values.AlwaysHint);
  minimizeToTray_->setChecked(values.MinimizeToTray);
  alwaysPlayAgain_->setChecked(values.AlwaysPlayAgain);
  // The index is set only when it differs, like the other value controls below.
  if (playTimeCombo_->currentIndex() != values.PlayTime) {
    playTimeCombo_->setCurrentIndex(values.PlayTime);
  }
  playTimeCombo_->setEnabled(form_.playTimeEnabled());
  playSoundOnStart_->setChecked(values.PlaySoundOnStart2);
  const QString soundFile = QString::fromStdString(values.SoundFile);
  // setText would move the cursor to the end. So if the user has typed "a.wav" and the form kept
  // "a.wav", the edit is left untouched.
  if (soundFileEdit_->text() != soundFile) soundFileEdit_->setText(soundFile);
  const bool soundOn = form_.soundControlsEnabled();
  soundFileEdit_->setEnabled(soundOn);
  testButton_->setEnabled(soundOn);
  browseButton_->setEnabled(soundOn);
  if (speedSlider_->value() != values.PlaySpeed) speedSlider_->setValue(values.PlaySpeed);
  // The speed group's title is recomputed by the form on every redraw, not only when the slider
  // moves.
  speedGroup_->setTitle(QString::fromStdString(form_.speedText()));
  // MatchFixedString finds the entry equal to the shown text, ignoring case, or -1 when there is
  // none. If the form holds entry 2 and the shown text matches entry 2, typing goes on
  // undisturbed; any other text makes loadControls select entry numbersolve.
  const int shownTryFor = tryForCombo_->findText(tryForCombo_->currentText(), Qt::MatchFixedString);
  if (shownTryFor != values.numbersolve) tryForCombo_->setCurrentIndex(values.numbersolve);
  exactSolve_->setChecked(values.exactsolve);
}

void CProgramOptions::OnTest() {
  const std::string path = form_.soundPathToPlay();
  // An empty path from the form means there is nothing to play, so the press is ignored.
  if (path.empty()) return;
  if (services_.playSound) {
    services_.playSound(QString::fromStdString(path));
    return;
  }
  // One player is made on the first press, parented to the dialog, and reused, so a new press
  // stops the sound still playing.
  if (soundPlayer_ == nullptr) soundPlayer_ = new SoundPlayer(this);
  soundPlayer_->play(QString::fromStdString(path));
}

void CProgramOptions::OnBrowse() {
  const QString current = QString::fromStdString(form_.soundPathToBrowseFrom());
  // The dialog opens at the form's path; an injected chooser replaces the desktop dialog when set.
  const std::optional<QString> chosen = services_.chooseSoundFile
                                            ? services_.chooseSoundFile(this, current)
                                            : chooseSoundFile(this, current, services_.ownWindows);
  // Cancelling leaves the form unchanged.
  if (!chosen) return;
  // The redraw puts the chosen path into the edit with its signals blocked, so setSoundFile is
  // called only once.
  edit([&] { form_.setSoundFile(chosen->toStdString()); });
}

void CProgramOptions::OnDefault() {
  // reset changes only the form; nothing reaches the file until OK commits it.
  edit([this] { form_.reset(); });
}

void CProgramOptions::accept() {
  const OptionsSaveResult result = form_.commit();
  if (!result.saved) {
    // Closing now would look like a save: the user keeps the dialog and learns why.
    showSaveFailure(QString::fromStdString(result.message));
    return;
  }
  // Only a successful commit closes the dialog with the Accepted result.
  QDialog::accept();
}

void CProgramOptions::showSaveFailure(const QString& message) {
  // A modal warning with the dialog's title, parented to the dialog; exec waits until it is
  // dismissed.
  QMessageBox box(QMessageBox::Warning, windowTitle(), message, QMessageBox::Ok, this);
  box.setObjectName(QStringLiteral("saveFailureMessage"));
  watchOwnWindow(&box, services_.ownWindows);
  box.exec();
}

}  // namespace vantro
