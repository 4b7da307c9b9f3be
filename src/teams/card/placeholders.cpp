#include "teams/card/card_display.h"

// The card's tabs still to be built: each shows nothing yet.
namespace zephra::teams {

void DisplayHistory() {}

}  // namespace zephra::teams
