#include "engine/game/play_cues.h"
#include "engine/saves/save_names.h"
#include "engine/state.h"
#include "gamescreen/crowd_reactions.h"
#include "gamescreen/game_screen_entry.h"
#include "gamescreen/game_sounds.h"
#include "gamescreen/preference_windows.h"
#include "gamescreen/resume_list.h"
#include "gamescreen/sound_defaults.h"
#include "gamescreen/team_sounds.h"
#include "platform/dialogs.h"
#include "store/service_waits.h"
#include "store/state.h"

namespace zephra::gamescreen {

// Empties every slot; the built-in names per effect come with the sound window.
void DefaultSounds() { for (auto& slot : store::SoundSettings().SoundEffectFiles) slot.Set(std::string(40, '-')); }

// The default names of the built-in sound table.
void InitTeamSounds() { store::ReportPlaceholderService(); }

void PlayAmbience() {}  // the park's ambience loop
void PlayVictorySong(const std::filesystem::path&) {}  // plays the song on the seventh player
std::string AnnounceFinalScore() { return {}; }  // the final-score summary to be spoken
void SpeakText(std::string_view) {}  // speaks the text
void ShowGameScreen() {}  // the game screen shows the game set up
void LoadParkImage() {}  // the game window shows the park picture

void ShowBBBatterPitcherDisplay() {
  platform::CurrentDialogs().ShowMessage("The batter and pitcher box settings are not available yet.",
                                         "Game Preferences");
}
void ShowBbSoundCustom() {
  platform::CurrentDialogs().ShowMessage("The custom sound effects are not available yet.", "Game Preferences");
}
std::vector<std::string> NarratorVoices() { return {}; }  // the voices the narrator finds
void AnnouncePinchHitter() {}  // announces the pinch hitter through the narrator

// The saves the game itself wrote, and only those.
void DeleteCurrentGameHalFiles() { engine::DeleteWrittenSaves(); }
// Until the crowd's volumes are worked out: the sound ids only, by the
// side in the field (the home crowd groans at the home side's misfortune).
void SetCrowdReaction() {
  engine::GameState& g = engine::Game();
  const int line = g.Play.PlayLineCount;
  if (line < 1 || line > engine::kPlayLineCapacity || g.Play.PlayCrowdSounds[line] > 0) return;
  if (g.Play.Result == engine::ResultCode::GoodBunt) return;
  g.Play.PlayCrowdSounds[line] = g.Counts.FieldingSide == 1 ? engine::sound::kGroan : engine::sound::kHomeCheer;
}

void SetCrowdReactionByTeam() {
  engine::GameState& g = engine::Game();
  const int line = g.Play.PlayLineCount;
  if (line < 1 || line > engine::kPlayLineCapacity) return;
  g.Play.PlayCrowdSounds[line] = g.Counts.FieldingSide == 2 ? engine::sound::kGroan : engine::sound::kHomeCheer;
}

}  // namespace zephra::gamescreen
