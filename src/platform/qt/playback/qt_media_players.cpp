/*
 * Plays sound files on numbered players, each made when a file is first played on it. SetFile
 * drives the rest: it checks the number, asks whether players can be made at all, looks for the
 * file, then makes or reuses the player and starts it. Volumes are held apart from the players, so
 * they can be set and read before one exists. Missing files and later playback errors share one
 * flag, so just the first of them is reported.
 */
#include "platform/qt/playback/qt_media_players.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "platform/qt/playback/qt_media_backend.h"

namespace zephra::platform {

// Media points at Output, so Output is declared first: members are destroyed in reverse order, and
// the output outlives its user. The error handler's reference to the owner stays valid because the
// owner holds the players itself and can be neither copied nor moved.
struct QtMediaPlayers::Player {
  QAudioOutput Output;
  QMediaPlayer Media;
  explicit Player(QtMediaPlayers& owner) {
    Media.setAudioOutput(&Output);
    QObject::connect(&Media, &QMediaPlayer::errorOccurred, &Media,
                     [this, &owner](QMediaPlayer::Error, const QString& why) {
                       owner.TellFileProblem("sound file " + Media.source().toLocalFile().toLocal8Bit().toStdString() +
                                             " cannot be played (" + why.toLocal8Bit().toStdString() + ")");
                     });
  }
};

namespace {

bool Known(int player) { return player >= 0 && player < kMediaPlayerCount; }

}  // namespace

QtMediaPlayers::QtMediaPlayers(bool needsOutput) : needsOutput_(needsOutput) {}
QtMediaPlayers::~QtMediaPlayers() = default;

QtMediaPlayers::Player* QtMediaPlayers::Made(int player) const {
  return Known(player) ? players_[static_cast<std::size_t>(player)].get() : nullptr;
}

QtMediaPlayers::Player* QtMediaPlayers::Make(int player) {
  if (!Known(player)) return nullptr;
  auto& made = players_[static_cast<std::size_t>(player)];
  if (made == nullptr) {
    made = std::make_unique<Player>(*this);
    // Volumes start at 0, so a player is mute until SetVolume has been called; a kept 40 becomes
    // 0.4 here.
    made->Output.setVolume(static_cast<float>(volumes_[static_cast<std::size_t>(player)]) / 100.0F);
  }
  return made.get();
}

bool QtMediaPlayers::CanMakePlayers() {
  // An empty optional means not asked yet. The first answer holds for the life of this object, so
  // a sound output plugged in later changes nothing.
  if (!canMake_) {
    const std::optional<std::string> problem = MediaPlayerProblem(needsOutput_);
    canMake_ = !problem;
    if (problem) std::cerr << "zephra: sounds are off: " << *problem << '\n';
  }
  return *canMake_;
}

void QtMediaPlayers::TellFileProblem(const std::string& text) {
  if (fileProblemTold_) return;
  fileProblemTold_ = true;
  std::cerr << "zephra: " << text << "; sounds that cannot be played are skipped without another word\n";
}

void QtMediaPlayers::Stop(int player) {
  if (Player* p = Made(player)) {
    p->Media.stop();
    p->Media.setSource(QUrl());
  }
}

void QtMediaPlayers::SetFile(int player, std::string_view path) {
  if (path.empty()) {
    Stop(player);
    return;
  }
  if (!Known(player) || !CanMakePlayers()) return;
  std::error_code error;
  if (!std::filesystem::is_regular_file(std::filesystem::path(path), error)) {
    // Otherwise the file played before would go on sounding, and Status would go on reporting it.
    Stop(player);
    TellFileProblem("sound file " + std::string(path) + " is missing");
    return;
  }
  Player* p = Make(player);
  // A path of this machine's file system, in its own encoding.
  p->Media.setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size()))));
  p->Media.play();
}

void QtMediaPlayers::SetVolume(int player, int volume) {
  if (!Known(player)) return;
  const int kept = std::clamp(volume, 0, 100);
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
  // Tested before the playback state, so a file still loading reads as "Opening" even if the
  // player already counts as playing.
  if (status == QMediaPlayer::LoadingMedia) return "Opening";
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
  return p == nullptr ? 0 : static_cast<double>(p->Media.position()) / 1000.0;
}

double QtMediaPlayers::Duration(int player) const {
  const Player* p = Made(player);
  return p == nullptr ? 0 : static_cast<double>(p->Media.duration()) / 1000.0;
}

}  // namespace zephra::platform
