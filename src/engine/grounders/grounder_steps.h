#pragma once

#include <string_view>

// What the routines of a ground ball with runners share: the play's
// words, the outs with their credits, and the runners' lines.
namespace zephra::engine {

// "GOODBUNT", "BADBUNT" or a bunt called by the offence.
bool AnyBunt();

// The fielding side's runs less the batting side's.
int FieldingSideLead();

// The summary: the batter "grounded to" (on a bunt "bunted to") the
// fielder's place, then `tail`.
void DescribeGrounder(std::string_view tail);

// The trimmed last name of the batting side's runner at a position 0..99.
std::string_view NameAtPosition(int position);

// The crowd after an out, unless the screen is not drawn.
void CrowdAfterOut();

// The credits of an out on a throw from `thrower` to `receiver` (the same
// position when he took it himself): the pitcher's out, the putout, the
// assist, and, where the play counts it, the catcher's play when he was
// either.
void CreditThrowOut(int thrower, int receiver, bool catcherCounts = true);

// The out in the batter's cell: "u " when the thrower took it himself,
// else the receiver's digit and a blank.
void NoteThrowOut(int thrower, int receiver);

// Moves the runner on `base` up one base when the next base is free, so a
// runner held ahead of him is never overwritten. True when he moved.
bool AdvanceWhenFree(int base);

// A line that a double play is there to be made: "should be two" when a
// 1..10 draw is at most `shouldUpTo`, "could be two" up to 5, else the
// phrase's wording.
void TellTwoInReach(int shouldUpTo);

// The line's marker shows runners moving without a throw, unless it has
// one already.
void MarkNoThrow(int line);

// The runner at home (4) who ran from third on the grounder scores: a new
// line "<name> scores" + `exclaim`, his path home (with `markNoThrow` the
// line's marker too), ",3H ". False when his run ended the game.
bool ScoreRunnerFromHome(std::string_view exclaim, bool markNoThrow = true);

// The runner left on third after a force or double play at second usually
// scores behind it; a slow one may be held. False when his run ended the
// game.
bool ScoreOrHoldAtThird();

// Whether the runner at home (4) got there on this play from a base.
bool RunnerReachedHomeOnPlay();

// The runner from first slid hard into the pivot man: one time in two a
// line tells it, with the slide marked now and then. True when told.
bool TellHardSlide(int runnerSlot, std::string_view runner, std::string_view pivot);

}  // namespace zephra::engine
