#include "manager/game_decisions.h"
#include "manager/lineup_change.h"

namespace zephra::manager {

void DescribeLineupChange() {}  // notes the lineup changes since the last pitch

void ChoosePitchoutOrPickoff() {}  // may call a pitchout or a pickoff throw
void DecideIntentionalWalk() {}  // may order the intentional walk
void ManageDefensiveReplacements() {}  // better gloves for a late lead

}  // namespace zephra::manager
