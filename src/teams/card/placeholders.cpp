#include "teams/card/card_display.h"

// The card's tabs still to be built: each shows nothing yet.
namespace zephra::teams {

void DisplayUsage() {}
void DisplayHistory() {}
void DisplayUsageGrids() {}

}  // namespace zephra::teams
