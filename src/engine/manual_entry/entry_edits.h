#pragma once

#include <string>

// Corrections to the game in progress that no entered play expresses: a
// fielder's putouts, assists, errors, double and triple plays and runs
// batted in, a pitcher's earned runs and runs, and the runners on base.
// Counts are the game's own (in a playoff game the playoff record less its
// copy at the game's start) and stay within 0..39.
namespace zephra::engine {

enum class EditRow { Putouts = 0, Assists = 1, Errors = 2, DoublePlays = 3, TriplePlays = 4, RunsBattedIn = 5, EarnedRuns = 11, Runs = 12 };

// The game's count of the fielder at `position` (1..9) of `side`, rows 0..5;
// 0 when the position is empty.
int FielderEditCount(int side, int position, EditRow row);
// The game's earned runs or runs of the pitcher in `slot`; showing them
// first raises a game's runs that fall below its earned runs.
int PitcherEditCount(int side, int slot, EditRow row);

// One more (+1) or one fewer (-1); false, changing nothing, when refused.
bool StepFielderCount(int side, int position, EditRow row, int delta);
bool StepPitcherCount(int side, int slot, EditRow row, int delta);

// The runner on `base` 1..3 of the batting side: the move button's caption
// ("1st: Name To 2nd", "1st: N/A") and whether it may act, the delete
// button's caption.
std::string MoveRunnerCaption(int base);
bool MoveRunnerAllowed(int base);
std::string DeleteRunnerCaption(int base);
// The question asked before a move, its title, and the move itself: one
// base on, or home from third.
std::string MoveRunnerQuestion(int base);
std::string MoveRunnerTitle(int base);
void MoveRunnerOn(int base);
void DeleteRunner(int base);

}  // namespace zephra::engine
