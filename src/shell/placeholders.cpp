#include "shell/main_window.h"
#include "shell/placeholders.h"

namespace zephra::shell {

void PaintNews() {}  // paints the opening screen
void LoadCareerTot() {}  // the career totals of the snapshot panel
void OneTimeCorrectFreeAgentParks() {}  // free agents' home parks, once per league
void SetPlayerPotentialCT() {}  // rookies' potentials, once per league

}  // namespace zephra::shell
