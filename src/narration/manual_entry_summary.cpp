/*
 * Adds up to five summary lines under a hand-entered play, working from the counts and play state
 * already stored in the game. It therefore has to run after the play has been booked, and before
 * the per-play reset moves the starting runs that tell whether a side scored. Errors come first,
 * then big-day totals, the score and the scorebook notation, and each step adds nothing when its
 * condition does not hold. All of them read the shared game state and change nothing in it beyond
 * the play lines they add.
 */
#include "narration/manual_entry_summary.h"

#include <string_view>

#include "game/helpers/game_lines.h"
#include "game/helpers/play_people.h"
#include "game/parts/fixed_line.h"
#include "game/parts/number_text.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/side_names.h"
#include "store/state/sides.h"

namespace zephra::narration {

namespace {

// Sides are numbered 1 and 2 because they index TeamRuns directly, and ScoreLine relies on their
// sum of 3 to get from one side to the other.
constexpr int kVisitors = 1;
constexpr int kHome = 2;

using game::NumberText;

// Slot 0 and numbers past the roster are refused, so the batting lookups below are not made for an
// empty place.
bool IsSlot(int slot) { return slot >= 1 && slot <= store::kRosterSlots; }

// "Errors: " and each charged fielder, his count in brackets past one.
void ErrorsLine() {
  const game::ManualEntryState& manual = game::Game().Manual;
  game::FixedLine<200> list;
  int total = 0;
  for (int position = 1; position <= 9; ++position) {
    const int credit = manual.ManualFielderCredits[position];
    // Fielders without a charge are skipped, so the list holds only names that count toward the
    // total.
    if (credit <= 0) continue;
    total += credit;
    list += game::FielderName(position);
    if (credit > 1) {
      list += "(";
      list += NumberText(credit).View();
      list += ")";
    }
    // Every name is followed by a comma and the last one is cut off at the end. With one error at
    // position 4 and two at position 6 the list is "A,B(2)," and the line reads "Errors: A,B(2)".
    list += ",";
  }
  // A total above zero means that at least one comma was appended, so Size() - 1 cannot drop below
  // zero.
  if (total > 0) game::AddBlankThenPlayLine({"Errors: ", list.View().substr(0, list.Size() - 1)});
}

// The per-play reset keeps each side's runs; a side whose runs moved scored on this play.
bool SideScoredOnPlay(int side) {
  const game::GameState& g = game::Game();
  return g.Counts.TeamRuns[side] != g.PlateAppearance.RunsAtPlateAppearanceStart[side];
}

// A pitcher's tenth strikeout, a batter's third hit or fifth run batted in.
void BigDayLines() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // Playoff games get none of these lines, whatever the totals.
  if (g.PlayoffGame) return;
  using game::ResultCode;
  const ResultCode r = g.Play.Result;
  if (r == ResultCode::Strikeout && IsSlot(c.CurrentPitcher)) {
    const int strikeouts = game::GameBattingAgainst(c.FieldingSide, c.CurrentPitcher).K;
    // The test is "at least ten", so the line returns with the new total on the eleventh strikeout
    // and each one after it.
    if (strikeouts >= 10) {
      game::AddBlankThenPlayLine({g.Play.PitcherNameText.View(), ": ", NumberText(strikeouts).View(), " Ks"});
    }
  }
  const bool hit = r == ResultCode::Single || r == ResultCode::Double || r == ResultCode::Triple || r == ResultCode::HomeRun;
  // Everything below needs a hit on this play: a fifth run batted in that comes on a walk or an
  // out gets no line.
  if (!hit || !IsSlot(c.CurrentBatter)) return;
  const store::BattingStatLine batting = game::GameBatting(c.BattingSide, c.CurrentBatter);
  const std::string_view batter = g.Play.BatterNameText.View();
  if (batting.H >= 3) game::AddBlankThenPlayLine({batter, ": ", NumberText(batting.H).View(), " hits"});
  // The run check keeps the line from repeating on a later hit that brings nobody in, when the
  // batter already stands at five or more.
  if (SideScoredOnPlay(c.BattingSide) && batting.RBI >= 5) {
    game::AddBlankThenPlayLine({batter, ": ", NumberText(batting.RBI).View(), " RBI"});
  }
}

// The score, the leader first; a tie names the visitors first.
void ScoreLine() {
  const game::GameCounts& c = game::Game().Counts;
  // Silent unless a run came in or the third out was made.
  if (!SideScoredOnPlay(kVisitors) && !SideScoredOnPlay(kHome) && c.Outs != 3) return;
  // The strict comparison leaves a tie with the visitors. At 2 to 5 the leader is side 2 and the
  // other is 3 - 2 = 1, so the home city comes first with its 5.
  const int leader = c.TeamRuns[kVisitors] < c.TeamRuns[kHome] ? kHome : kVisitors;
  const int other = 3 - leader;
  game::AddBlankThenPlayLine({SideCity(leader), " ", NumberText(c.TeamRuns[leader]).View(), " ", SideCity(other),
                                " ", NumberText(c.TeamRuns[other]).View()});
}

void NotationLine() {
  const game::GameState& g = game::Game();
  const int side = g.Counts.BattingSide;
  const int column = g.Sheet.ScoresheetColumn[side];
  const int batter = g.Counts.CurrentBatter;
  // Column and batter index the scoresheet cells, so a value outside the sheet ends the summary
  // without a notation line instead of reading beyond it.
  if (column < 1 || column > game::kScoresheetColumns || batter < 1 || batter > 100) return;
  game::AddBlankThenPlayLine({game::TrimmedText(g.Sheet.ScoresheetCells(side, column)[batter].View())});
}

}  // namespace

void AddManualEntrySummary() {
  ErrorsLine();
  BigDayLines();
  ScoreLine();
  NotationLine();
}

}  // namespace zephra::narration
