#pragma once

#include <array>
#include <string_view>

// What the resolvers share of a play entered by hand: each runner's final
// base as entered, his name read before anyone moves, the moves told and
// the outs credited as typed in the runners' fielding boxes.
namespace zephra::engine {

struct EnteredRunner {
  int Slot = 0;
  std::string_view Name;
  int Final = 0;  // 1..3 a base, 4 scores, -1..-4 put out at that base
};

// The batter takes runner slot 0, charged to the current pitcher.
void PutBatterInRunnerSlot();

// The batter (0) and the runners on 1..3 as the play starts.
std::array<EnteredRunner, 4> EnteredRunners();

// The play told anew for a batter entered as reaching on an error: "name
// reached 2nd on an error" (or "scored on an error" for 4), the play's
// summary and its only line.
void DescribeReachedOnError(int batterFinal);

// ", name out at 2nd" (or " out at home") for each runner put out, from
// third down, appended to the play's description.
void DescribeEnteredOuts(const std::array<EnteredRunner, 4>& runners);

// What a resolver adds to the entered moves: whether a run may still score
// (a play whose entered outs end the inning scores nobody), whether each
// base the runner takes short of home is one gained on an error, and
// whether the cell notes each move as it is made.
struct EnteredMoveRules {
  bool RunsCount = true;
  bool ErrorOnEachBase = false;
  char BatterMark = 'B';  // the batter's letter in the cell's runner moves
  bool NoteMoves = true;
};

// Moves the runner on `base` (0 the batter) base by base to his final base,
// noting and telling where a base runner stops or scores; a runner who
// scored after errors were entered goes beyond home.
void MoveEnteredRunner(int base, const EnteredRunner& runner, EnteredMoveRules rules = {});

// A runner entered as put out after a catch: the out with the pitcher's
// credit, the play's outs (not when exactly one error was entered), the line
// "name out at 2nd" (or "at home") and his base cleared.
void PutOutAfterCatch(int base, const EnteredRunner& runner);

// Each runner from third down to the batter moved to his entered base, or
// put out there while the inning lasts (`onOut` first, when given).
// Returns false when a run ended the game.
bool PlayEnteredRunners(const std::array<EnteredRunner, 4>& runners, void (*onOut)() = nullptr);

// The base the batter stands on after the play, in his cell (",B1 " ..
// ",BH "), while the inning goes on.
void NoteEnteredBatterBase();

// "+e" + position + " " for each position charged with an error entered.
void NoteEnteredErrors();

// The assist and putout typed in the fielding box of runner 0..3, noted
// and credited.
void CreditEnteredOut(int runner);

}  // namespace zephra::engine
