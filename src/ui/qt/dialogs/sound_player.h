#pragma once

#include <QObject>
#include <QString>

class QSoundEffect;

namespace vantro {

// Plays WAV files without waiting for them to end. A file that cannot be played (missing,
// unreadable, or no sound device) gives the desktop's bell instead, so a press on the test
// button is always answered.
class SoundPlayer : public QObject {
  Q_OBJECT

 public:
  explicit SoundPlayer(QObject* parent = nullptr);

  // A new sound stops the one still playing.
  void play(const QString& path);

 private:
  QSoundEffect* effect_ = nullptr;  // made at the first play: it opens the sound device
};

}  // namespace vantro
