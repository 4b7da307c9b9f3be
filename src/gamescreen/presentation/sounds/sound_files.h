#pragma once

#include <string_view>

// The sound files the game window plays: names from the custom sound table
// and the teams' sound tables, each a file of the sound folder.
namespace zephra::gamescreen {

// A ".WAV" or ".MP3" name, in any letter case; anything else ("-" of an
// empty slot) is no sound.
bool IsSoundFileName(std::string_view name);

// Entry (slot, variant) of the custom sound table, trimmed; empty outside
// slots 0..70 and variants 0..9.
std::string_view CustomSound(int slot, int variant);
// Entry (team slot, variant) of a team's sound table, trimmed; empty for a
// team or entry outside the table.
std::string_view TeamSound(int team, int teamSlot, int variant);

// Starts `name`, a file of the sound folder, on `player`. A name that is no
// sound file name, or that is no plain file name (a separator, ".."),
// plays nothing: false. Allocates nothing once the path's buffer has grown.
bool StartSoundFile(int player, std::string_view name);
// As above for a file that need not end in ".WAV" or ".MP3" (a walk-up
// music file is ".mp3" by its making, a sample is any file).
bool StartFolderFile(int player, std::string_view name);

}  // namespace zephra::gamescreen
