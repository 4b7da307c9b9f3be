#pragma once

#include <array>
#include <string>
#include <string_view>

// The game window's eleven media players (0..10), sound only. A player
// starts playing when given a file and stops when given an empty name; its
// volume runs 0..100; its status reads "Connecting", "Opening" or "Playing"
// while a sound starts or plays. Position and duration are in seconds, 0
// when the player cannot tell.
namespace zephra::platform {

inline constexpr int kMediaPlayerCount = 11;

class MediaPlayers {
 public:
  virtual ~MediaPlayers() = default;
  virtual void SetFile(int player, std::string_view path) = 0;
  virtual void SetVolume(int player, int volume) = 0;
  virtual int Volume(int player) const = 0;
  virtual std::string Status(int player) const = 0;
  virtual void Pause(int player) = 0;
  virtual double Position(int player) const = 0;
  virtual double Duration(int player) const = 0;
};

// Plays nothing: it keeps each player's last file and volume, and every
// player reads "Stopped" with nothing to tell of position or duration.
class SilentMediaPlayers : public MediaPlayers {
 public:
  void SetFile(int player, std::string_view path) override;
  void SetVolume(int player, int volume) override;
  int Volume(int player) const override;
  std::string Status(int player) const override;
  void Pause(int player) override;
  double Position(int player) const override;
  double Duration(int player) const override;

  std::array<std::string, kMediaPlayerCount> Files{};
  std::array<int, kMediaPlayerCount> Volumes{};
};

MediaPlayers& CurrentMediaPlayers();
// nullptr puts the silent players back.
void InstallMediaPlayers(MediaPlayers* players);

}  // namespace zephra::platform
