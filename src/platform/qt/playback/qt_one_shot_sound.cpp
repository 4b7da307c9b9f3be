/*
 * Plays a local sound file through one effect object that is kept and reused; a path that names no
 * file is passed over before anything is made.
 */
#include "platform/qt/playback/qt_one_shot_sound.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include "platform/qt/playback/qt_media_backend.h"
#include "platform/qt/qt_text.h"

namespace zephra::platform {

QtOneShotSound::QtOneShotSound() = default;
QtOneShotSound::~QtOneShotSound() = default;

void QtOneShotSound::Play(std::string_view path) {
  if (unavailable_) return;
  const QString file = ToQString(path);
  if (!QFileInfo::exists(file)) return;
  if (effect_ == nullptr) {
    if (MediaPlayerProblem(true)) {
      // Remembered for good: later calls return at once, even if a sound output appears.
      unavailable_ = true;
      return;
    }
    effect_ = std::make_unique<QSoundEffect>();
  }
  effect_->stop();
  effect_->setSource(QUrl::fromLocalFile(file));
  effect_->play();
}

}  // namespace zephra::platform
