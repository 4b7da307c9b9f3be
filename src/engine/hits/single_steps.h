#pragma once

#include "game/parts/play/batted_ball.h"

// The steps of ResolveSingle, each in its own file, in the order the single
// takes them. They share the play's state (the single's own values are
// `CurrentPlay::Single`).
namespace zephra::engine {

// The league ticker's note on a batter with three hits or more today.
void NoteTickerBatter();

// The kind of single, drawn and then adjusted for the outfield alignment,
// the base situation and the inning.
game::BattedBall DrawSingleKind();

// Places the ball for its kind (asking the placement again until it suits
// the kind) and writes the opening lines.
void PlaceSingle(game::BattedBall kind);

// The fielder's play graded: a poor play or a weak one on his record.
void GradeFielderOnSingle();

// The location text and the play's one-line description.
void DescribeSingleLocation();

// "there goes the no-hitter" on the batting side's first hit late.
void NoteNoHitterBroken();

// The outfielder who retrieves a ball that got through the infield.
void SendBallToOutfielder();

// The outfield error's chance per 10000, before it is drawn.
double OutfieldErrorChance();

// Draws the outfield error and, when it happens, tells and charges it.
void DecideOutfieldError();

// Whether the runners take one base more than a plain single gives them.
void DecideRunnersExtraBase();

// Moves the runners, lead runner first, then puts the batter on base.
// Returns false when a run ended the game: the single stops there.
bool MoveRunnersOnSingle();

// Chooses the continuation and hands the play on. Returns false when the
// single stops here: the screen is shown and a continuation was left.
bool ContinueAfterSingle();

// The closing lines: runs off the wall, the aftermath, the throw back in,
// a runner caught off base, the cycle and the rare out rounding first.
void CloseSingle();

// The single entered by hand with every runner's final base.
void ResolveEnteredSingle();

// True for the kinds that leave the ball with an outfielder after a
// liner, bloop or grounder through the infield.
bool BallLeavesInfield(game::BattedBall kind);

}  // namespace zephra::engine
