#pragma once

#include <string_view>

// The steps a steal and the pickoffs share, and the steal's halves.
namespace zephra::engine {

// The base of the runner the catcher throws at (1..3).
int StealTarget();
bool RunnerGoing(int base);
bool RunnerSafe();
void SetRunnerSafe(bool safe);

// "first", "second" or "third" for a base 1..3.
std::string_view BaseWord(int base);

// The fielder covering the base ahead of a runner on `base` against a steal:
// the shortstop at second (the second baseman against a right-handed
// batter), the third baseman at third, the catcher at home.
int StealCover(int base);

// The catcher's throw, its error, and the call at the base, told.
void TellStealThrow();
// Moves the runners, credits the steal, writes the scorebook and the notes.
void ApplyStealOutcome();

// The play's description becomes the text of the current pitch-log entry.
void DescriptionIntoPitchLog();

// A throw on the current line: its marker `code`, the receiver at
// `position` above the spot of base `spot`, and the runner's path point
// `pathIndex` at that spot.
void MarkThrow(int code, int spot, int position, int pathIndex);

// The current line's path point of the runner from `base` (1..3): 70 %
// of the way from his base's spot toward spot `toward`; or at `spot`, drawn
// a little above it as a runner arriving there.
void RunnerTowardSpot(int base, int toward);
void RunnerAtSpot(int base, int spot);

// Whether the pitcher keeps throwing over to this batter, and the line
// that says so.
bool PickoffThrowsPileUp();
void TellManyThrows();

// After an out on the bases: with three out, the batter still at the plate
// leads off the next inning, and the announcer names him again.
void ReannounceBatterAfterThirdOut();

// Scores the runner on third with no run batted in; true when his run
// ended the game.
bool ScoreFromThirdWithoutRbi();

// "he's picked off" and its kin, as a new line or over the last one.
enum class LineWrite { Add, Replace };
void TellPickedOff(LineWrite write);

// "the 3rd pickoff on the year for ..." once the thrower has a few, outside
// the playoffs; `coin` and `least` are the draws that decide it.
void TellSeasonPickoffs(int pickoffs, std::string_view thrower, int coin, int least);

// The reset of a new step of play, keeping the lines already told with
// their cues and what the play has decided so far.
void ResetPlayKeepingLines();

}  // namespace zephra::engine
