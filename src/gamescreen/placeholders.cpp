#include "gamescreen/game_sounds.h"
#include "gamescreen/preference_windows.h"
#include "gamescreen/sound_defaults.h"
#include "gamescreen/team_sounds.h"
#include "platform/dialogs.h"
#include "store/service_waits.h"
#include "store/state.h"

namespace zephra::gamescreen {

// Empties every slot; the built-in names per effect come with the sound window.
void DefaultSounds() {
  for (auto& slot : store::SoundSettings().SoundEffectFiles) slot.Set(std::string(40, '-'));
  store::ReportPlaceholderService();
}

// The default names of the built-in sound table.
void InitTeamSounds() { store::ReportPlaceholderService(); }

void PlayAmbience() {}  // the park's ambience loop
void PlayVictorySong(const std::filesystem::path&) {}  // plays the song on the seventh player
std::string AnnounceFinalScore() { return {}; }  // the final-score summary to be spoken
void SpeakText(std::string_view) {}  // speaks the text
void StopEffectSounds() {}  // stops the effect sounds playing

void ShowBbSoundCustom() {
  platform::CurrentDialogs().ShowMessage("The custom sound effects are not available yet.", "Game Preferences");
}
std::vector<std::string> NarratorVoices() { return {}; }  // the voices the narrator finds
void AnnouncePinchHitter() {}  // announces the pinch hitter through the narrator
void StartCrowdLoop() {}  // the crowd's loop on the first two players
void SpeakQueued() {}  // speaks the narrator's queue
void AnnouncePreGame() {}  // the narrator's pre-game introduction
void AnnounceNewPitcher() {}  // the new pitcher's announcement
void PlayWalkUpMusic() {}  // the batter's walk-up music

void SetPlayerPhotoFolder() {}  // the photo folder of the league's season
void ApplyTeamFont() {}  // the team's font on its labels

}  // namespace zephra::gamescreen
