#include "narration/play_by_play.h"
#include "narration/reference_tables.h"

namespace zephra::narration {

void SetHistoricalFranchiseCode() {}  // the team's franchise code from abbreviation, city, season

void RefreshPlayByPlay() {}  // shows, speaks and sends the newest play line
void PauseBetweenPlays() {}  // the pause after a shown line

}  // namespace zephra::narration
