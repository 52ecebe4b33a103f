/*
 * Plays a WAV file through one QSoundEffect made on first use. It beeps instead when the path is
 * empty, the file is missing or unreadable, there is no output device, or loading fails.
 */
#include "ui/qt/dialogs/sound_player.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace vantro {

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

void SoundPlayer::play(const QString& path) {
  const QFileInfo file(path);
  // The sound device fails silently, so its absence is checked first.
  if (path.isEmpty() || !file.isFile() || !file.isReadable() ||
      QMediaDevices::audioOutputs().isEmpty()) {
    QApplication::beep();
    return;
  }
  if (effect_ == nullptr) {
    effect_ = new QSoundEffect(this);
    // Connected once, when the effect is made, so every later failed load also beeps.
    connect(effect_, &QSoundEffect::statusChanged, this, [this] {
      if (effect_->status() == QSoundEffect::Error) QApplication::beep();
    });
  }
  // Stopping first makes a repeated press restart the sound rather than be ignored while it plays.
  effect_->stop();
  effect_->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
  effect_->play();
}

}  // namespace vantro
