#include "ui/sound_player.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QUrl>

namespace vantro {

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {
  connect(&effect_, &QSoundEffect::statusChanged, this, [this] {
    if (effect_.status() == QSoundEffect::Error) QApplication::beep();
  });
}

void SoundPlayer::play(const QString& path) {
  // Without a sound server the effect reports no error, it just stays silent: ask first.
  if (QMediaDevices::audioOutputs().isEmpty() || !QFileInfo(path).isFile()) {
    QApplication::beep();
    return;
  }
  effect_.setSource(QUrl::fromLocalFile(path));
  effect_.play();
}

}  // namespace vantro
