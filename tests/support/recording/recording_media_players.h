/*
 * Keeps two separate things, a log of what the code under test did and per-player arrays of what
 * it will be told. File and volume changes reach both, while a pause only reaches the log, so a
 * status moves only when the test writes it. Player numbers index the arrays directly from 0, and
 * `at` throws on one out of range.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/playback/media_players.h"

namespace zephra::test {

// Records every call to the media players in order, as "file 8 /s/x.mp3",
// "volume 8 40", "pause 2"; reads back each player's volume and answers the
// status, position and duration a test set. Installs itself while it lives.
class RecordingMediaPlayers : public platform::MediaPlayers {
 public:
  RecordingMediaPlayers() { platform::InstallMediaPlayers(this); }
  // Null is installed here, not whatever was installed before, so the lifetimes of two recorders
  // should not overlap.
  ~RecordingMediaPlayers() override { platform::InstallMediaPlayers(nullptr); }
  RecordingMediaPlayers(const RecordingMediaPlayers&) = delete;
  RecordingMediaPlayers& operator=(const RecordingMediaPlayers&) = delete;

  void SetFile(int player, std::string_view path) override {
    // The call is logged before the array is touched, so a bad player number still leaves its
    // entry when `at` throws.
    Calls.push_back("file " + std::to_string(player) + " " + std::string(path));
    Files.at(static_cast<std::size_t>(player)) = std::string(path);
  }
  void SetVolume(int player, int volume) override {
    Calls.push_back("volume " + std::to_string(player) + " " + std::to_string(volume));
    Volumes.at(static_cast<std::size_t>(player)) = volume;
  }
  int Volume(int player) const override { return Volumes.at(static_cast<std::size_t>(player)); }
  std::string Status(int player) const override { return Statuses.at(static_cast<std::size_t>(player)); }
  void Pause(int player) override { Calls.push_back("pause " + std::to_string(player)); }
  double Position(int player) const override { return Positions.at(static_cast<std::size_t>(player)); }
  double Duration(int player) const override { return Durations.at(static_cast<std::size_t>(player)); }

  // The calls that named `player`, in order.
  std::vector<std::string> CallsOf(int player) const {
    std::vector<std::string> of;
    const std::string tag = " " + std::to_string(player);
    for (const std::string& call : Calls) {
      const std::size_t blank = call.find(' ');
      // The tag must sit at the first blank and end at a blank or the end of the call. For player
      // 1, "volume 10 1" matches " 1" but goes on with "0", and "volume 8 1" has " 8" at its first
      // blank, so both are left out.
      if (call.compare(blank, tag.size(), tag) == 0 &&
          (call.size() == blank + tag.size() || call[blank + tag.size()] == ' ')) {
        of.push_back(call);
      }
    }
    return of;
  }

  std::vector<std::string> Calls;
  std::array<std::string, platform::kMediaPlayerCount> Files{};
  std::array<int, platform::kMediaPlayerCount> Volumes{};
  std::array<std::string, platform::kMediaPlayerCount> Statuses{"Stopped", "Stopped", "Stopped", "Stopped",
                                                                 "Stopped", "Stopped", "Stopped", "Stopped",
                                                                 "Stopped", "Stopped", "Stopped"};
  std::array<double, platform::kMediaPlayerCount> Positions{};
  std::array<double, platform::kMediaPlayerCount> Durations{};
};

}  // namespace zephra::test
