#include "teams/card/card_display.h"

// The card's tabs still to be built: each shows nothing yet.
namespace zephra::teams {

void DisplayPitching() {}
void DisplayFielding() {}
void DisplayVsTeam() {}
void DisplayGameLogs() {}
void DisplayUsage() {}
void DisplayHistory() {}
void DisplayUsageGrids() {}
void FillSpecialGrid() {}
void FillBattingSituations() {}
void FillBattingPlusGrid() {}
void FillBattingMonthGrids() {}

}  // namespace zephra::teams
