/*
 * Keeps the pointer to the media players in use and implements the silent ones that stand in while
 * none are installed.
 */
#include "platform/playback/media_players.h"

#include <algorithm>

namespace zephra::platform {

namespace {

// Guards the array accesses: 0 to 10 pass, while for -1 or 11 the setters do nothing and `Volume`
// gives 0.
bool Known(int player) { return player >= 0 && player < kMediaPlayerCount; }

MediaPlayers*& Installed() {
  static MediaPlayers* players = nullptr;
  return players;
}

SilentMediaPlayers& Silent() {
  static SilentMediaPlayers players;
  return players;
}

}  // namespace

void SilentMediaPlayers::SetFile(int player, std::string_view path) {
  if (Known(player)) Files[static_cast<std::size_t>(player)] = std::string(path);
}

void SilentMediaPlayers::SetVolume(int player, int volume) {
  // Out-of-range volumes are pulled in, so 130 is kept as 100.
  if (Known(player)) Volumes[static_cast<std::size_t>(player)] = std::clamp(volume, 0, 100);
}

int SilentMediaPlayers::Volume(int player) const {
  return Known(player) ? Volumes[static_cast<std::size_t>(player)] : 0;
}

std::string SilentMediaPlayers::Status(int) const { return "Stopped"; }

void SilentMediaPlayers::Pause(int) {}

double SilentMediaPlayers::Position(int) const { return 0; }

double SilentMediaPlayers::Duration(int) const { return 0; }

MediaPlayers& CurrentMediaPlayers() { return Installed() != nullptr ? *Installed() : Silent(); }

// Ownership stays with the caller, who must install nullptr or another set before destroying
// these.
void InstallMediaPlayers(MediaPlayers* players) { Installed() = players; }

}  // namespace zephra::platform
