#pragma once

// The pitchers in line for the win, the loss and the save, followed as the
// lead changes with each run.
namespace zephra::engine {

// Before a run: a scoreless game clears the pitchers of record and the
// holds of both pitchers in the field; a tied one has no winning side.
void ClearRecordWhileLevel();

// After the run: a run that tied the game or changed the lead counts a save
// opportunity for the pitcher in line for the save from the last three
// scheduled innings on; a tie clears the pitchers of record, a lead names
// the sides. Returns the winning side before the run (0 once tied).
int FollowLeadChange();

// When the run gave the lead to a new side: its last pitcher is in line for
// the win, the pitcher charged with the run for the loss, and a batter who
// drove the run in has the game-winning run batted in.
void NamePitchersOfRecord(int sideBefore, int b);

}  // namespace zephra::engine
