#include "engine/step/innings/game_end.h"
#include "engine/step/play_notes.h"
#include "game/helpers/game_lines.h"
#include "game/helpers/matchup_players.h"
#include "game/parts/number_text.h"
#include "game/state.h"
#include "platform/text_helpers.h"
#include "store/league/league_tables.h"

namespace zephra::engine {

namespace {

using platform::RightTrimmed;

bool NoRunnerOn(const game::GameCounts& c, int base) { return c.RunnerOnBase[base] == 0; }

// The batter opens his side's half inning: nobody out or on, the count
// fresh, no run yet and nothing in his cell. With the extra-inning runner
// the runner on second does not count. A cell that begins "CS" is a batter
// whose turn the runner's out ended: he leads off again.
bool LeadsOff(const game::GameCounts& c, std::string_view cell, bool extraInningRunner) {
  if (cell.starts_with("CS")) return true;
  const bool fresh = c.Outs == 0 && c.Balls == 0 && c.Strikes == 0 && NoRunnerOn(c, 1) && NoRunnerOn(c, 3) &&
                     c.InningRuns(c.BattingSide, game::LineScoreColumn(c.Inning)) == 0 && game::TrimmedText(cell).empty();
  if (extraInningRunner) return fresh;
  return fresh && NoRunnerOn(c, 2) && c.BaseSituation == game::BaseState::Empty;
}

void MarkLeadOff() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int side = c.BattingSide;
  const int batter = game::SpotBatter();
  const int column = side >= 1 && side <= 2 ? g.Sheet.ScoresheetColumn[side] : 0;
  if (column < 1 || column > game::kScoresheetColumns || batter < 1 || batter > 100) return;
  game::ScoresheetCell& cell = g.Sheet.ScoresheetCells(side, column)[batter];
  const bool extraInningRunner =
      c.Inning > c.ScheduledInnings && store::League().LeagueRules.ExtraInningsRunnerOn2nd == 1;
  if (!LeadsOff(c, cell.View(), extraInningRunner)) {
    if (cell.Empty()) cell = "  ";
    return;
  }
  game::FixedLine<8> mark;
  if (c.Outs == 0 && cell.View().starts_with("CS")) mark += " ";
  mark += game::NumberText(c.Inning).View();
  mark += ">";
  if (!extraInningRunner && (c.Outs > 0 || c.BaseSituation != game::BaseState::Empty)) mark.Clear();
  const std::string_view text = RightTrimmed(cell.View());
  // A batter who leads off after a runner's out keeps his cell through the
  // pitches of his turn: the mark goes on once.
  if (mark.Empty() || text.ends_with(mark.View())) {
    cell = text;
    return;
  }
  game::ScoresheetCell marked(text);
  marked += mark.View();
  cell = marked;
}

// "AB" column "-" spot.
game::PitcherNote AtBatNote(int column, int spot) {
  game::PitcherNote note("AB");
  note += game::NumberText(column).View();
  note += "-";
  note += game::NumberText(spot).View();
  return note;
}

// Where each pitcher came in and where the one he replaced went out: the
// first batter a new pitcher faces, and the batter before him.
void NotePitchers() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  g.Turns.PitcherBattersFaced = game::GameBattersFaced(c.FieldingSide, c.CurrentPitcher);
  for (int side = 1; side <= 2; ++side) {
    const int first = g.PitchersUsed(side, 1);
    if (first >= 1 && first <= 100) g.Sheet.PitcherEntryNote(side, first) = "AB1-1";
  }
  if (g.Turns.PitcherBattersFaced != 0) return;
  const int side = c.FieldingSide;
  const int used = g.PitchersUsedCount[side];
  if (used < 1 || used > 30) return;
  const int column = g.Sheet.ScoresheetColumn[c.BattingSide];
  const int spot = c.BattingSpot[c.BattingSide];
  const int latest = g.PitchersUsed(side, used);
  if (latest >= 1 && latest <= 100) g.Sheet.PitcherEntryNote(side, latest) = AtBatNote(column, spot).View();
  if (used < 2) return;
  const int before = g.PitchersUsed(side, used - 1);
  if (before < 1 || before > 100) return;
  g.Sheet.PitcherExitNote(side, before) = (spot == 1 ? AtBatNote(column - 1, 9) : AtBatNote(column, spot - 1)).View();
}

}  // namespace

void WriteBatterAndPitcherNotes() {
  MarkLeadOff();
  NotePitchers();
}

}  // namespace zephra::engine
