#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/playback/media_players.h"

class QAudioOutput;
class QMediaPlayer;

// The eleven media players over Qt Multimedia. The players are made on the
// first call that needs them, so a run that never plays a sound never opens
// the sound device. Where no player can be made (Qt's backend lacks what it
// needs, no sound output) or a file cannot be played, the players stay
// silent as the silent players do, and say why once on the error stream.
namespace zephra::platform {

class QtMediaPlayers : public MediaPlayers {
 public:
  // `needsOutput` false makes players on a machine with no sound output too.
  explicit QtMediaPlayers(bool needsOutput = true);
  ~QtMediaPlayers() override;
  QtMediaPlayers(const QtMediaPlayers&) = delete;
  QtMediaPlayers& operator=(const QtMediaPlayers&) = delete;

  // Local files only: the path names a file of this machine, never a URL.
  void SetFile(int player, std::string_view path) override;
  void SetVolume(int player, int volume) override;
  int Volume(int player) const override;
  std::string Status(int player) const override;
  void Pause(int player) override;
  double Position(int player) const override;
  double Duration(int player) const override;

 private:
  struct Player;
  Player* Made(int player) const;
  Player* Make(int player);
  bool CanMakePlayers();
  void Stop(int player);
  void TellFileProblem(const std::string& text);

  bool needsOutput_;
  std::optional<bool> canMake_;
  bool fileProblemTold_ = false;
  std::array<std::unique_ptr<Player>, kMediaPlayerCount> players_;
  std::array<int, kMediaPlayerCount> volumes_{};
};

}  // namespace zephra::platform
