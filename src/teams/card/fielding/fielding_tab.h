#pragma once

// The "Fielding" tab's hidden range grid behind its "?" label.
namespace zephra::teams {

// Whether pointing at "?" may show the range and fielding the game uses:
// not while real statistics are hidden.
bool HiddenRangeShown();

}  // namespace zephra::teams
