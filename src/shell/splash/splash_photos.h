#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include "store/records/players/player_record.h"

// The row of league players' photos on the start-up splash.
namespace zephra::shell {

inline constexpr int kSplashSlots = 11;

// Whether a player's trimmed photo name may be shown: a picture name
// (".JPG", ".BMP", ".GIF", ".WMF" or ".JPEG" in any case) of 6 or more
// characters that starts with a letter or a digit 1..9, a plain file name
// (no "/", "\" or ".."), of a team player or a free agent, whose file
// exists in the photo folder.
bool SplashPhotoQualifies(const std::string& name, int team, const std::filesystem::path& photoFolder);

// The photo to put in one slot: its file and the tooltip of the player.
struct SplashPhoto {
  int Slot = 0;
  std::filesystem::path File;
  std::string Tooltip;  // " First Last "
};

// Fills the slots with photos of players drawn at random (display draws)
// from the league's "BBPLAYER": a league of fewer than 100 players shows
// none; each slot makes up to 500 counted draws. `show` puts the photo in
// its slot and says whether it could. Returns which slots show a photo.
std::array<bool, kSplashSlots> FillSplashSlots(const std::function<bool(const SplashPhoto&)>& show);

// The final pass over the filled slots, right to left: a slot right of a
// slot that is empty at that moment is emptied too (one pass only).
void HideSlotsAfterGaps(std::array<bool, kSplashSlots>& shown);

}  // namespace zephra::shell
