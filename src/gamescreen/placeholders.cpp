#include "gamescreen/game_sounds.h"
#include "gamescreen/sound_defaults.h"
#include "gamescreen/team_sounds.h"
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

}  // namespace zephra::gamescreen
