#pragma once

// After a hit: decides from the pitcher's game line and ratings whether he
// is struggling; may tell it in a play line and has the computer manager
// look at him again.
namespace zephra::engine {

void CheckPitcherStruggling();

}  // namespace zephra::engine
