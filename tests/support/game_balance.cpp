/*
 * Cross-checks the totals of a finished game. BooksOf adds up each side's player lines first, and
 * GameBalanceFaults then compares those sums with the team counts and with the other side's sums.
 * All checks append to one list and none stops the others, so a single wrong figure can give
 * several lines.
 */
#include "support/game_balance.h"

#include "game/helpers/game_lines.h"
#include "game/state.h"
#include "store/state/sides.h"

namespace zephra::test {

namespace {

// What one side's players did in the game.
struct SideBooks {
  int Runs = 0;
  int Hits = 0;
  int PlateAppearances = 0;
  int RunsAllowed = 0;  // by the side's pitchers
  int EarnedRunsAllowed = 0;
  int HitsAllowed = 0;
  int OutsRecorded = 0;  // by the side's pitchers
  int Putouts = 0;       // by the side's fielders
};

SideBooks BooksOf(int side, std::vector<std::string>& faults) {
  SideBooks b;
  const game::GameState& g = game::Game();
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!store::IsTeamPlayer(side, slot)) continue;
    const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    const store::BattingStatLine batting = game::GameBatting(side, slot);
    b.Runs += p.BattingExtra[3].R;
    b.Hits += batting.H;
    b.PlateAppearances += batting.AB + batting.BB + batting.HBP + batting.SH + batting.SF;
    b.PlateAppearances += g.BoxTables.ReachedOnInterference(side, slot);  // a plate appearance, no at-bat
    // Hits allowed are gathered over the whole roster, while the runs and outs below come only
    // from the pitchers listed as used.
    b.HitsAllowed += game::GameBattingAgainst(side, slot).H;
    for (int position = 1; position <= 9; ++position) b.Putouts += p.Fielding(position, 3).PO;
  }
  for (int i = 1; i <= g.PitchersUsedCount[side]; ++i) {
    const int slot = g.PitchersUsed(side, i);
    const store::PitchingStatLine& line = store::Sides().SidePlayers(side, slot).Pitching[3];
    b.RunsAllowed += line.R;
    b.EarnedRunsAllowed += line.ER;
    b.OutsRecorded += line.Outs;
    // Checked for each pitcher, since one pitcher's excess could be hidden in the side's total by
    // another's unearned runs.
    if (line.ER > line.R) {
      faults.push_back("side " + std::to_string(side) + " pitcher in slot " + std::to_string(slot) + ": " +
                       std::to_string(line.ER) + " earned runs of " + std::to_string(line.R));
    }
  }
  return b;
}

// The message gives the expected figure first, then the actual one.
void Expect(std::vector<std::string>& faults, int side, const char* what, int expected, int actual) {
  if (expected == actual) return;
  faults.push_back("side " + std::to_string(side) + " " + what + ": " + std::to_string(expected) + " against " +
                   std::to_string(actual));
}

}  // namespace

std::vector<std::string> GameBalanceFaults() {
  std::vector<std::string> faults;
  const game::GameCounts& c = game::Game().Counts;
  // Entry 0 is an empty filler so that side numbers index the array directly. The braces evaluate
  // left to right, so side 1's pitcher faults come before side 2's.
  const SideBooks books[3] = {{}, BooksOf(1, faults), BooksOf(2, faults)};
  for (int side = 1; side <= 2; ++side) {
    const SideBooks& mine = books[side];
    // 3 - side turns 1 into 2 and 2 into 1.
    const SideBooks& theirs = books[3 - side];
    int byInning = 0;
    for (int inning = 1; inning <= game::kLineScoreInnings; ++inning) byInning += c.InningRuns(side, inning);
    const int runs = c.TeamRuns[side];
    Expect(faults, side, "runs, line score by inning", runs, byInning);
    Expect(faults, side, "runs, batters", runs, mine.Runs);
    Expect(faults, side, "runs, opposing pitchers", runs, theirs.RunsAllowed);
    Expect(faults, side, "hits, batters", c.TeamHits[side], mine.Hits);
    Expect(faults, side, "hits, opposing pitchers", c.TeamHits[side], theirs.HitsAllowed);
    Expect(faults, side, "putouts, outs pitched", mine.OutsRecorded, mine.Putouts);
    if (mine.EarnedRunsAllowed > mine.RunsAllowed) {
      faults.push_back("side " + std::to_string(side) + ": " + std::to_string(mine.EarnedRunsAllowed) +
                       " earned runs of " + std::to_string(mine.RunsAllowed));
    }
    const int leftOnBase = game::Game().Step.TeamLeftOnBase[side];
    // Each batter who comes up ends by scoring, being left on base or being put out. With 5 runs,
    // 6 left on base and 27 opposing putouts there must be 38 plate appearances; 37 would be
    // reported as "37 against 38".
    Expect(faults, side, "plate appearances, runs + left on base + opponents' putouts", mine.PlateAppearances,
           runs + leftOnBase + theirs.Putouts);
  }
  return faults;
}

}  // namespace zephra::test
