#pragma once

// After a play that hurt the pitcher: judges from his line of this game
// (earned runs, outs, walks, hit batsmen, wild pitches) and his daily mark
// whether he is struggling, with draws so the same line need not give the
// same verdict. The verdict is left in `ScratchFlag`; when he struggles a
// play line says so. Sets the cursors to the pitcher.
namespace zephra::engine {

void CheckPitcherStruggling();

}  // namespace zephra::engine
