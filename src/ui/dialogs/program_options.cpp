/*
 * Builds and runs the program options dialog. The boolean and sound-file settings travel through
 * working_: takeWorkingCopies fills it from Options, writeControls puts it on the controls, and
 * readControls reads it back. Play time, speed and try-for are read straight from their controls.
 * OK saves shownValues through saveDialogOptions, and only a full save sets the caller's notice
 * flag and closes the dialog; otherwise the dialog stays open with the reason. Sound playback and
 * file choosing use the services_ hooks when they are set, and built-in ones otherwise.
 */
#include "ui/dialogs/program_options.h"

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
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/config/sound_path.h"
#include "ui/dialogs/options_save.h"
#include "ui/dialogs/options_texts.h"
#include "ui/dialogs/sound_file_dialog.h"
#include "ui/dialogs/sound_player.h"

namespace vantro {
namespace {

using options_texts::NEVER_STOP_INDEX;
using options_texts::SPEED_DEFAULT;
using options_texts::SPEED_MAX;
using options_texts::SPEED_MIN;

constexpr int SMALL_BUTTON_SIZE = 24;
constexpr int ICON_SIZE = 16;

// The artwork's icon when it is there, else the style's icon of the same meaning.
QIcon iconOr(const QString& resource, QStyle::StandardPixmap fallback, const QWidget* widget) {
  // The style's icon is used when the resource is missing from the built resources.
  return QFile::exists(resource) ? QIcon(resource) : widget->style()->standardIcon(fallback);
}

QCheckBox* checkBox(const QString& caption, const QString& name, QWidget* parent) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  return box;
}

QToolButton* smallIconButton(const QString& name, const QIcon& icon, const QString& tip,
                             QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setIcon(icon);
  button->setIconSize(QSize(ICON_SIZE, ICON_SIZE));
  button->setFixedSize(SMALL_BUTTON_SIZE, SMALL_BUTTON_SIZE);
  button->setToolTip(tip);
  button->setAccessibleName(tip);
  // StrongFocus lets Tab reach the tool buttons as well as clicks.
  button->setFocusPolicy(Qt::StrongFocus);
  return button;
}

void fillList(QComboBox* combo, const auto& entries) {
  // Entries are added in array order, so an item's index equals the stored choice index.
  for (const char* entry : entries) combo->addItem(QString::fromUtf8(entry));
}

int listIndexOrNone(std::int32_t index, int count) {
  // For example, a stored play time of 7 with 7 entries gives -1, which QComboBox shows as no
  // selection.
  return index >= 0 && index < count ? index : -1;
}

}  // namespace

// `options` is held by reference: loadControls may rewrite its PlaySpeed, and the caller's flag is
// set on a successful OK.
CProgramOptions::CProgramOptions(Options& options, CConfig config, bool& optionsChangedNotice,
                                 Services services, QWidget* parent)
    : QDialog(parent),
      options_(options),
      config_(std::move(config)),
      optionsChangedNotice_(optionsChangedNotice),
      services_(std::move(services)) {
  setObjectName(QStringLiteral("programOptions"));
  setWindowTitle(QString::fromUtf8(options_texts::CAPTION));
  // The controls must exist before loadControls fills them.
  buildControls();
  watchOwnWindow(this, services_.ownWindows);
  loadControls();
}

CProgramOptions::~CProgramOptions() = default;

void CProgramOptions::buildControls() {
  // --- General ---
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

  // --- Auto play ---
  auto* autoPlay = new QGroupBox(QStringLiteral("Auto play"), this);
  alwaysPlayAgain_ =
      checkBox(QStringLiteral("Always &play again"), QStringLiteral("AlwaysPlayAgain"), this);
  alwaysPlayAgain_->setToolTip(
      QStringLiteral("Auto-play starts the next game when one ends; needed for a play time"));
  playTimeCombo_ = new QComboBox(this);
  playTimeCombo_->setObjectName(QStringLiteral("playTimeCombo"));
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

  // --- Sound ---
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
  auto* soundFileRow = new QHBoxLayout;
  soundFileRow->addWidget(soundFileEdit_, 1);
  soundFileRow->addWidget(testButton_);
  soundFileRow->addWidget(browseButton_);
  auto* soundLayout = new QVBoxLayout(sound);
  soundLayout->addWidget(playSoundOnStart_);
  soundLayout->addLayout(soundFileRow);

  // --- Play Speed ---
  speedGroup_ = new QGroupBox(this);
  speedGroup_->setObjectName(QStringLiteral("speedGroup"));
  speedSlider_ = new QSlider(Qt::Horizontal, this);
  speedSlider_->setObjectName(QStringLiteral("speedSlider"));
  // With single and page steps of 1, each key press moves the slider by exactly one speed level.
  speedSlider_->setRange(SPEED_MIN, SPEED_MAX);
  speedSlider_->setTickInterval(1);
  speedSlider_->setSingleStep(1);
  speedSlider_->setPageStep(1);
  speedSlider_->setTickPosition(QSlider::TicksBothSides);
  speedSlider_->setToolTip(
      QStringLiteral("The pause between auto-play moves: 1 is the shortest, 10 the longest"));
  speedSlider_->setAccessibleName(QStringLiteral("Play speed"));
  auto* speedLayout = new QHBoxLayout(speedGroup_);
  speedLayout->addWidget(new QLabel(QStringLiteral("fast"), this));
  speedLayout->addWidget(speedSlider_, 1);
  speedLayout->addWidget(new QLabel(QStringLiteral("slow"), this));

  // --- Game options ---
  auto* game = new QGroupBox(QStringLiteral("Game options"), this);
  tryForCombo_ = new QComboBox(this);
  tryForCombo_->setObjectName(QStringLiteral("tryForCombo"));
  // Editable with NoInsert: typed text never becomes a new entry, and tryForIndex maps it back to
  // an entry or to -1.
  tryForCombo_->setEditable(true);
  tryForCombo_->setInsertPolicy(QComboBox::NoInsert);
  fillList(tryForCombo_, options_texts::TRY_FOR_ENTRIES);
  tryForCombo_->setToolTip(
      QStringLiteral("How many balloons the solver may leave on the board at the end"));
  auto* tryForLabel = new QLabel(QStringLiteral("Try &for"), this);
  tryForLabel->setBuddy(tryForCombo_);
  // Kept in the file, but no behaviour depends on them: not shown.
  alwaysUsePowerups_ =
      checkBox(QStringLiteral("Always use powerups"), QStringLiteral("alwayspow"), this);
  // The hidden box still carries alwayspow through readControls and writeControls, so the stored
  // value survives a save.
  alwaysUsePowerups_->hide();
  powerupsWhenItHelps_ = checkBox(QStringLiteral("Use powerups when it helps"),
                                  QStringLiteral("powerupsWhenItHelps"), this);
  powerupsWhenItHelps_->hide();
  exactSolve_ =
      checkBox(QStringLiteral("P&erfect play (exact solver)"), QStringLiteral("exactsolve"), this);
  exactSolve_->setToolTip(QStringLiteral(
      "Search every possible game instead of sampling random ones: the best result, slower"));
  auto* tryForRow = new QHBoxLayout;
  tryForRow->addWidget(tryForLabel);
  tryForRow->addWidget(tryForCombo_);
  tryForRow->addWidget(new QLabel(QStringLiteral("balloons"), this));
  tryForRow->addStretch();
  auto* gameLayout = new QVBoxLayout(game);
  gameLayout->addLayout(tryForRow);
  gameLayout->addWidget(exactSolve_);

  // --- Buttons ---
  okButton_ = new QPushButton(QStringLiteral("OK"), this);
  okButton_->setObjectName(QStringLiteral("okButton"));
  // OK is the default button, so Enter accepts; the other two turn off auto-default so having
  // focus does not take Enter from OK.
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

  auto* layout = new QGridLayout(this);
  layout->addWidget(general, 0, 0);
  layout->addWidget(autoPlay, 0, 1);
  layout->addWidget(sound, 1, 0, 1, 2);
  layout->addWidget(speedGroup_, 2, 0, 1, 2);
  layout->addWidget(game, 3, 0, 1, 2);
  layout->addLayout(buttonRow, 4, 0, 1, 2);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Only the user's own actions run the handlers; the dialog's own changes to the controls do not.
  connect(playSoundOnStart_, &QCheckBox::clicked, this, &CProgramOptions::OnSound);
  connect(alwaysPlayAgain_, &QCheckBox::clicked, this, &CProgramOptions::OnPlayAgain);
  connect(playTimeCombo_, &QComboBox::activated, this, &CProgramOptions::OnPlayTimeChanged);
  // valueChanged also fires for setValue from code; the handler only refreshes the caption, so
  // that is harmless.
  connect(speedSlider_, &QSlider::valueChanged, this, &CProgramOptions::OnSpeedChanged);
  connect(testButton_, &QToolButton::clicked, this, &CProgramOptions::OnTest);
  connect(browseButton_, &QToolButton::clicked, this, &CProgramOptions::OnBrowse);
  connect(defaultButton_, &QPushButton::clicked, this, &CProgramOptions::OnDefault);
  // OK runs the overridden accept, which saves before closing.
  connect(okButton_, &QPushButton::clicked, this, &CProgramOptions::accept);
  connect(cancelButton_, &QPushButton::clicked, this, &CProgramOptions::reject);
}

void CProgramOptions::readControls() {
  // Copies every check box and the sound file; play time, speed and try-for are not part of
  // working_.
  working_.AlwaysOnTop = alwaysOnTop_->isChecked();
  working_.AlwaysHint = alwaysHint_->isChecked();
  working_.MinimizeToTray = minimizeToTray_->isChecked();
  working_.AlwaysPlayAgain = alwaysPlayAgain_->isChecked();
  working_.PlaySoundOnStart2 = playSoundOnStart_->isChecked();
  working_.SoundFile = soundFileEdit_->text();
  working_.alwayspow = alwaysUsePowerups_->isChecked();
  working_.exactsolve = exactSolve_->isChecked();
}

void CProgramOptions::writeControls() {
  alwaysOnTop_->setChecked(working_.AlwaysOnTop);
  alwaysHint_->setChecked(working_.AlwaysHint);
  minimizeToTray_->setChecked(working_.MinimizeToTray);
  alwaysPlayAgain_->setChecked(working_.AlwaysPlayAgain);
  playSoundOnStart_->setChecked(working_.PlaySoundOnStart2);
  soundFileEdit_->setText(working_.SoundFile);
  alwaysUsePowerups_->setChecked(working_.alwayspow);
  exactSolve_->setChecked(working_.exactsolve);
}

void CProgramOptions::showSpeedText() {
  // For example, position 4 gives the title "Play Speed        4  ".
  speedGroup_->setTitle(QString::fromStdString(options_texts::speedText(speedSlider_->value())));
}

int CProgramOptions::tryForIndex() const {
  // Text typed into the list that names no entry is no choice.
  return tryForCombo_->findText(tryForCombo_->currentText(), Qt::MatchFixedString);
}

// PlayTime, PlaySpeed and numbersolve are not copied; their controls are set on their own.
void CProgramOptions::takeWorkingCopies(const Options& values) {
  working_.AlwaysHint = values.AlwaysHint;
  working_.MinimizeToTray = values.MinimizeToTray;
  working_.AlwaysOnTop = values.AlwaysOnTop;
  working_.AlwaysPlayAgain = values.AlwaysPlayAgain;
  working_.PlaySoundOnStart2 = values.PlaySoundOnStart2;
  working_.SoundFile = QString::fromStdString(values.SoundFile);
  working_.alwayspow = values.alwayspow;
  working_.exactsolve = values.exactsolve;
}

void CProgramOptions::loadControls() {
  takeWorkingCopies(options_);

  // A stored index outside the list shows no selection.
  playTimeCombo_->setCurrentIndex(listIndexOrNone(options_.PlayTime, playTimeCombo_->count()));
  tryForCombo_->setCurrentIndex(listIndexOrNone(options_.numbersolve, tryForCombo_->count()));
  // An out-of-range speed is corrected in the caller's Options itself, not only on the slider.
  if (options_.PlaySpeed < SPEED_MIN || options_.PlaySpeed > SPEED_MAX) {
    options_.PlaySpeed = SPEED_DEFAULT;
  }
  speedSlider_->setValue(options_.PlaySpeed);
  // Called directly because setValue emits nothing when the value equals the slider's current one,
  // for example speed 1 right after setRange.
  showSpeedText();
  writeControls();
  // Sets the enabled states. OnPlayAgain finds working_ already equal to the box, so loading never
  // resets the play time to Never Stop.
  OnSound();
  OnPlayAgain();
}

void CProgramOptions::OnSound() {
  readControls();
  // The file field and both of its buttons follow the start-up sound box.
  const bool on = working_.PlaySoundOnStart2;
  soundFileEdit_->setEnabled(on);
  testButton_->setEnabled(on);
  browseButton_->setEnabled(on);
}

void CProgramOptions::OnPlayAgain() {
  // The old state must be taken before readControls refreshes working_.
  const bool wasOn = working_.AlwaysPlayAgain;
  readControls();
  playTimeCombo_->setEnabled(working_.AlwaysPlayAgain);
  // A time limit needs new games to be started: without them, play never stops on time.
  if (wasOn && !working_.AlwaysPlayAgain) playTimeCombo_->setCurrentIndex(NEVER_STOP_INDEX);
}

void CProgramOptions::OnPlayTimeChanged() {
  readControls();
  // Picking a play time also ticks Always play again, and writeControls shows it on the box.
  working_.AlwaysPlayAgain = true;
  writeControls();
}

void CProgramOptions::OnSpeedChanged(int) {
  showSpeedText();
}

void CProgramOptions::OnTest() {
  readControls();
  // An empty field plays nothing.
  if (working_.SoundFile.isEmpty()) return;
  // The typed name is resolved first, so a name without a folder is played from the program's
  // folder.
  const QString path = QString::fromStdString(resolveSoundPath(working_.SoundFile.toStdString()));
  if (services_.playSound) {
    services_.playSound(path);
    return;
  }
  // The fallback player is made on the first test, parented to the dialog, and reused.
  if (soundPlayer_ == nullptr) soundPlayer_ = new SoundPlayer(this);
  soundPlayer_->play(path);
}

void CProgramOptions::OnBrowse() {
  // The chooser starts from the field's current text resolved to a full path.
  const QString current =
      QString::fromStdString(resolveSoundPath(soundFileEdit_->text().toStdString()));
  const std::optional<QString> chosen = services_.chooseSoundFile
                                            ? services_.chooseSoundFile(this, current)
                                            : chooseSoundFile(this, current, services_.ownWindows);
  // A cancelled choice leaves the field as it was.
  if (!chosen) return;
  working_.SoundFile = *chosen;
  soundFileEdit_->setText(*chosen);
}

void CProgramOptions::OnDefault() {
  // Default-constructed Options supplies the defaults for the working copies. Nothing is saved
  // until OK.
  const Options defaults;
  takeWorkingCopies(defaults);

  // The list and slider values come from the dialog's own constants: Never Stop, speed 4 and the
  // first try-for entry.
  playTimeCombo_->setCurrentIndex(NEVER_STOP_INDEX);
  speedSlider_->setValue(SPEED_DEFAULT);
  tryForCombo_->setCurrentIndex(0);
  showSpeedText();
  writeControls();
  // Refreshes the enabled states for the default values, as loadControls does.
  OnSound();
  OnPlayAgain();
}

Options CProgramOptions::shownValues() const {
  Options values;
  values.PlaySpeed = speedSlider_->value();
  values.AlwaysHint = working_.AlwaysHint;
  values.MinimizeToTray = working_.MinimizeToTray;
  values.AlwaysOnTop = working_.AlwaysOnTop;
  values.AlwaysPlayAgain = working_.AlwaysPlayAgain;
  // PlayTime can be -1 when nothing is selected, and numbersolve -1 when the typed try-for text
  // names no entry.
  values.PlayTime = playTimeCombo_->currentIndex();
  values.PlaySoundOnStart2 = working_.PlaySoundOnStart2;
  values.SoundFile = working_.SoundFile.toStdString();
  values.alwayspow = working_.alwayspow;
  values.numbersolve = tryForIndex();
  values.exactsolve = working_.exactsolve;
  return values;
}

void CProgramOptions::accept() {
  // Refreshes working_ so a change that ran no handler, such as a text edit, is saved too.
  readControls();
  const OptionsSaveResult result = saveDialogOptions(config_, shownValues());
  // A partial write also keeps the dialog open, and the message says the other values were saved.
  if (!result.saved) {
    // Closing now would look like a save: the user keeps the dialog and learns why.
    showSaveFailure(saveFailureMessage(config_.configPath(), result));
    return;
  }
  // The notice flag is set only after every value reached the file.
  optionsChangedNotice_ = true;
  QDialog::accept();
}

void CProgramOptions::showSaveFailure(const QString& message) {
  // The box is modal and parented to the dialog, so the dialog stays behind it until the user
  // dismisses it.
  QMessageBox box(QMessageBox::Warning, windowTitle(), message, QMessageBox::Ok, this);
  box.setObjectName(QStringLiteral("saveFailureMessage"));
  watchOwnWindow(&box, services_.ownWindows);
  box.exec();
}

}  // namespace vantro
