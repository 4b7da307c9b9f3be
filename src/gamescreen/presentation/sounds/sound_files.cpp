/*
 * Looks up sound names and hands the matching files of the sound folder to a media player. The two
 * lookups answer a bad index with an empty name, which StartSoundFile then refuses, so callers can
 * pass a failed lookup straight on.
 */
#include "gamescreen/presentation/sounds/sound_files.h"

#include <string>

#include "platform/playback/media_players.h"
#include "platform/text_helpers.h"
#include "store/files/file_names.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"

namespace zephra::gamescreen {

namespace {

bool EndsWithIgnoringCase(std::string_view name, std::string_view ending) {
  // The size test must come first, or the subtraction would wrap around for a name shorter than
  // the ending.
  return name.size() >= ending.size() && store::SameIgnoringCase(name.substr(name.size() - ending.size()), ending);
}

// The full path of a sound, kept in one buffer so a play's sounds allocate
// nothing once it has grown to the longest path.
std::string& PathBuffer() {
  static std::string path;
  return path;
}

}  // namespace

bool IsSoundFileName(std::string_view name) {
  return EndsWithIgnoringCase(name, ".WAV") || EndsWithIgnoringCase(name, ".MP3");
}

std::string_view CustomSound(int slot, int variant) {
  if (slot < 0 || slot > 70 || variant < 0 || variant > 9) return {};
  return platform::TrimmedText(store::SoundSettings().SoundEffectFiles(slot, variant).Raw());
}

std::string_view TeamSound(int team, int teamSlot, int variant) {
  if (team < 1 || team > store::kMaxTeamNumber || teamSlot < 0 || teamSlot >= store::kSoundKinds || variant < 0 ||
      variant >= store::kSoundVariants) {
    return {};
  }
  return platform::TrimmedText(store::TeamSounds(team).Sounds(teamSlot, variant).Raw());
}

// True means that the file was handed to the player, not that it exists or is heard. The path
// buffer is shared by all calls, so two calls must not overlap.
bool StartFolderFile(int player, std::string_view name) {
  if (!store::IsPlainFileName(name) || name.find("..") != std::string_view::npos) return false;
  std::string& path = PathBuffer();
  path = store::Folders().SoundFolder.native();
  // Adds the separator only when it is missing; an empty folder leaves the bare name.
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
  platform::CurrentMediaPlayers().SetFile(player, path);
  return true;
}

bool StartSoundFile(int player, std::string_view name) { return IsSoundFileName(name) && StartFolderFile(player, name); }

}  // namespace zephra::gamescreen
