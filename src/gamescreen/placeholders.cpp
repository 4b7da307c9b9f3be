#include "gamescreen/game_sounds.h"
#include "gamescreen/preference_windows.h"

namespace zephra::gamescreen {

std::string AnnounceFinalScore() { return {}; }  // the final-score summary to be spoken

void AnnouncePinchHitter() {}  // announces the pinch hitter through the narrator
void AnnouncePreGame() {}  // the narrator's pre-game introduction
void AnnounceNewPitcher() {}  // the new pitcher's announcement

void SetPlayerPhotoFolder() {}  // the photo folder of the league's season
void ApplyTeamFont() {}  // the team's font on its labels

}  // namespace zephra::gamescreen
