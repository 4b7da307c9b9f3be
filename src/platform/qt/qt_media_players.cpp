/*
 * Gives each numbered player its own Qt media object and audio output, made at the first non-empty
 * path and kept as long as this object. Made looks a player up without creating it, and Make
 * creates it when needed; just SetFile calls Make, so queries and pausing never create one. A
 * number out of range is treated like a player not made yet.
 */
#include "platform/qt/qt_media_players.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>
#include <algorithm>


namespace zephra::platform {

// Output comes first because Media uses it and must be destroyed before it.
struct QtMediaPlayers::Player {
  QAudioOutput Output;
  QMediaPlayer Media;
  Player() { Media.setAudioOutput(&Output); }
};

namespace {

bool Known(int player) { return player >= 0 && player < kMediaPlayerCount; }

}  // namespace

QtMediaPlayers::QtMediaPlayers() = default;
QtMediaPlayers::~QtMediaPlayers() = default;

QtMediaPlayers::Player* QtMediaPlayers::Made(int player) const {
  return Known(player) ? players_[static_cast<std::size_t>(player)].get() : nullptr;
}

QtMediaPlayers::Player* QtMediaPlayers::Make(int player) {
  if (!Known(player)) return nullptr;
  auto& made = players_[static_cast<std::size_t>(player)];
  if (made == nullptr) {
    made = std::make_unique<Player>();
    made->Output.setVolume(static_cast<float>(volumes_[static_cast<std::size_t>(player)]) / 100.0F);
  }
  return made.get();
}

void QtMediaPlayers::SetFile(int player, std::string_view path) {
  if (path.empty()) {
    // Made rather than Make: clearing a player that was never used leaves it unmade.
    if (Player* p = Made(player)) {
      p->Media.stop();
      p->Media.setSource(QUrl());
    }
    return;
  }
  Player* p = Make(player);
  if (p == nullptr) return;
  // A path of this machine's file system, in its own encoding.
  p->Media.setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size()))));
  p->Media.play();
}

void QtMediaPlayers::SetVolume(int player, int volume) {
  if (!Known(player)) return;
  const int kept = std::clamp(volume, 0, 100);
  // Kept even while no player exists, for Make to apply later: 150 is kept as 100 and reaches Qt
  // as 1.0.
  volumes_[static_cast<std::size_t>(player)] = kept;
  if (Player* p = Made(player)) p->Output.setVolume(static_cast<float>(kept) / 100.0F);
}

int QtMediaPlayers::Volume(int player) const { return Known(player) ? volumes_[static_cast<std::size_t>(player)] : 0; }

// The words the game's waits and rules read: "Opening" while the file loads,
// "Playing" while it plays.
std::string QtMediaPlayers::Status(int player) const {
  const Player* p = Made(player);
  if (p == nullptr) return "Stopped";
  const QMediaPlayer::MediaStatus status = p->Media.mediaStatus();
  if (status == QMediaPlayer::LoadingMedia) return "Opening";
  // A file that cannot be played reads as stopped, whatever the playback state says.
  if (status == QMediaPlayer::InvalidMedia) return "Stopped";
  switch (p->Media.playbackState()) {
    case QMediaPlayer::PlayingState:
      return "Playing";
    case QMediaPlayer::PausedState:
      return "Paused";
    case QMediaPlayer::StoppedState:
      break;
  }
  return "Stopped";
}

void QtMediaPlayers::Pause(int player) {
  if (Player* p = Made(player)) p->Media.pause();
}

double QtMediaPlayers::Position(int player) const {
  const Player* p = Made(player);
  // Qt counts in milliseconds: 1500 is returned as 1.5 seconds.
  return p == nullptr ? 0 : static_cast<double>(p->Media.position()) / 1000.0;
}

double QtMediaPlayers::Duration(int player) const {
  const Player* p = Made(player);
  return p == nullptr ? 0 : static_cast<double>(p->Media.duration()) / 1000.0;
}

}  // namespace zephra::platform
