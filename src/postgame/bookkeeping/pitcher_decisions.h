#pragma once

namespace zephra::postgame {

// The winning pitcher's first review at game over: a starter short of 15
// outs gives the win to his best reliever; the save of a reliever who
// entered with a big lead is reviewed in the winning side's call.
void ReviewWinningPitcher();

// The final winning and losing sides and the last word on the win and save.
void SettleDecisions();

// Reviews the save of a reliever who entered with a big lead; may take it
// back from his lines and clear the save.
void ReviewRelieverSave();

}  // namespace zephra::postgame
