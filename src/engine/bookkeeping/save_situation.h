#pragma once

namespace zephra::engine {

// Whether the leading side's pitcher, when he has just come in (or gone
// back to the mound), pitches in a save situation: he becomes
// `SavePitcherSlot` and his game line gets the hold mark. The pitcher in
// line for the win never does.
void CheckSaveSituation();

}  // namespace zephra::engine
