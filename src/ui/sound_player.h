#pragma once

#include <QObject>
#include <QSoundEffect>
#include <QString>

namespace vantro {

// Plays a sound file without waiting. Where it cannot (no sound device, no such file, a file
// the player cannot read), the desktop's beep stands in; nothing is shown to the user.
class SoundPlayer final : public QObject {
  Q_OBJECT

 public:
  explicit SoundPlayer(QObject* parent = nullptr);
  void play(const QString& path);

 private:
  QSoundEffect effect_;
};

}  // namespace vantro
