#pragma once

// The crowd's reaction to a play, stored as the crowd sound and its volume
// (a share of the crowd-reaction volume) on the last play line written.
// The wobbles draw from the display generator: what the crowd sounds like
// never changes a result.
namespace zephra::game {

// After an out: the visitors in the field make the home crowd groan, the
// louder the more outs; the home side in the field makes it cheer, most
// for a deep fly caught, a strikeout that strands runners, a liner caught
// by the pitcher or a highlight catch, and the last out of a home win.
// A line that has a crowd sound already, or a good bunt, is left alone.
void SetCrowdReaction();

// A batter or runner reaching safely: a groan for the visitors, a loud
// cheer for the home side, over any sound already set.
void SetCrowdReactionByTeam();

// A play that ends the game in its last scheduled inning or later ends on
// the crowd's long cheer, or its groan when the visitors lead: the crowd
// sound of the last line written.
void SetGameEndCrowd();

}  // namespace zephra::game
