#include "gamescreen/game_sounds.h"
#include "gamescreen/preference_windows.h"

namespace zephra::gamescreen {

std::string AnnounceFinalScore() { return {}; }  // the final-score summary to be spoken
void SpeakText(std::string_view) {}  // speaks the text
void SpeakAnnouncement(std::string_view, int) {}  // the narrator's voice speaks the announcement

std::vector<std::string> NarratorVoices() { return {}; }  // the voices the narrator finds
void AnnouncePinchHitter() {}  // announces the pinch hitter through the narrator
void SpeakQueued() {}  // speaks the narrator's queue
void AnnouncePreGame() {}  // the narrator's pre-game introduction
void AnnounceNewPitcher() {}  // the new pitcher's announcement

void SetPlayerPhotoFolder() {}  // the photo folder of the league's season
void ApplyTeamFont() {}  // the team's font on its labels

}  // namespace zephra::gamescreen
