/*
 * Builds the batter's and pitcher's boxes by walking the stat sets from real season to replay to
 * this game. For each set, PrepareLine switches the playoff reading on or off, the line
 * calculation runs through the shared cursors, and the row is made from the raw counts plus the
 * texts then found in store::StatLines(). Those texts are shared and belong to the last line run,
 * so a row or rating must be built before the next set is calculated. The cursors are left on the
 * last player and set; a caller that needs its own holds a KeptCursors.
 */
#include "game/parts/game_start_snapshot.h"
#include "game/state.h"
#include "gamescreen/second_monitor/dual_game_page.h"
#include "gamescreen/second_monitor/dual_services.h"
#include "gamescreen/second_monitor/dual_sources.h"
#include "gamescreen/second_monitor/dual_texts.h"
#include "store/basics/numbers.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "store/stats/batting_counts.h"
#include "store/stats/stat_line_modes.h"
#include "store/stats/stat_line_results.h"

// The batter's and the pitcher's box of the second screen: title, rating
// line and a grid of the real season, the replay season and this game.
namespace zephra::gamescreen {

using namespace dual;

namespace {

using store::BattingStatLine;

bool Playoff() { return game::Game().PlayoffGame; }

const store::PlayoffStatsRecord& Playoffs(int side, int slot) { return store::Sides().SidePlayoffStats(side, slot); }

// In a playoff game the lines read the playoff record: stat set 2 its
// totals, stat set 3 (made first from the record's gain) this game's line.
void PrepareLine(int set) {
  // Set for each line, not just switched on, because the flag is shared state; both box builders
  // clear it after their last row.
  store::StatModes().UsePlayoffLines = Playoff();
  if (set == kGameSet && Playoff()) DualServiceTable().ComputeGameStatLines();
}

// What a batter's row counts, from one stat set or the playoff totals.
struct BatterCounts {
  store::BattingCounts Line;
  int Runs = 0;
  int Steals = 0;
};

// Sums the two halves of a stat set, kept under index 1 and 2. Only the replay set of a playoff
// game is taken from the playoff record; this game's counts come from stat set 3 even then, so
// PrepareLine must have run first.
BatterCounts BatterCountsOf(int side, int slot, int set) {
  const store::PlayerRecord& p = Player(side, slot);
  if (Playoff() && set == kReplaySet) {
    const store::PlayoffStatsRecord& post = Playoffs(side, slot);
    return {store::CountsOf(post.PlayoffBatting[1]) + store::CountsOf(post.PlayoffBatting[2]),
            post.PlayoffBattingExtra.R, post.PlayoffBattingExtra.SB};
  }
  return {store::CountsOf(p.Batting(set, 1)) + store::CountsOf(p.Batting(set, 2)), p.BattingExtra[set].R,
          p.BattingExtra[set].SB};
}

// What a pitcher's row counts.
struct PitcherCounts {
  store::PitchingStatLine Line;
  store::BattingCounts Against;
  double EarnedRunAverage = 0;
  double OpponentAverage = 0;
};

// The cast keeps the division from being done in integers: 30 hits in 100 at bats give 0.3, not 0.
// No at bats give 0 rather than a division by zero.
double AverageOrZero(const store::BattingCounts& c) { return c.AB > 0 ? static_cast<double>(c.H) / c.AB : 0; }

// Call right after PitchingLineOf for the same pitcher and set, since the two averages start out
// as the shared texts it leaves. In a playoff game they are replaced for sets 2 and 3 by figures
// worked out here from the playoff record.
PitcherCounts PitcherCountsOf(int side, int slot, int set) {
  const store::PlayerRecord& p = Player(side, slot);
  const store::StatLineResults& lines = store::StatLines();
  PitcherCounts n{p.Pitching[set], store::CountsOf(p.Against(set, 1)) + store::CountsOf(p.Against(set, 2)),
                  store::Val(lines.ScratchNumberText), store::Val(lines.OpponentAverageTexts[3])};
  // The real season has no playoff part, so its row stays as calculated even in a playoff game.
  if (!Playoff() || set == kRealSet) return n;
  const store::PlayoffStatsRecord& post = Playoffs(side, slot);
  store::BattingCounts against = store::CountsOf(post.PlayoffAgainst[1]) + store::CountsOf(post.PlayoffAgainst[2]);
  store::PitchingStatLine line = post.PlayoffPitching;
  // This game's share is the record now less the snapshot from the game's start: 60 outs and 6
  // earned runs against 45 and 4 then leave 15 outs and 2 runs. Wins, losses, saves and the counts
  // against him stay those of stat set 3.
  if (set == kGameSet) {
    const game::GameStartSnapshot& start = game::GameStart();
    const auto& againstThen = start.PlayoffAgainstAtGameStart(side, slot);
    against = against - (store::CountsOf(againstThen[1]) + store::CountsOf(againstThen[2]));
    const store::PitchingStatLine& then = start.PlayoffPitchingAtGameStart(side, slot);
    line.Outs = static_cast<std::int16_t>(line.Outs - then.Outs);
    line.ER = static_cast<std::int16_t>(line.ER - then.ER);
    n.Line.Outs = line.Outs;
    n.OpponentAverage = AverageOrZero(against);
  } else {
    n.Line = line;
    n.Against = against;
    n.OpponentAverage = AverageOrZero(against);
  }
  // Uses the local line, not n.Line, because for this game only the outs were copied into n.Line
  // and its earned runs were not.
  n.EarnedRunAverage = PlayoffEarnedRunAverage(line.ER, line.Outs);
  return n;
}

// The batter grid's last three columns: 0 steals, on-base and slugging;
// 1 walks, strikeouts and OPS; 2 on-base, slugging and OPS. Any other
// stored value is put back to 0.
int BatterColumnsChoice() {
  // Taken by reference, so a value above 2 is corrected in the setup itself and not just for this
  // drawing.
  std::uint8_t& choice = store::Setup().DualMonitorMode;
  if (choice > 2) choice = 0;
  return choice;
}

std::string OpsCell(double ops) {
  if (ops > 1) return " " + store::FormatNumber(ops, "#.000");
  if (ops == 1) return "1.000";
  return " " + store::FormatNumber(ops, ".000");
}

// Pads on the left to line up a column: "3.60" in width 5 becomes " 3.60". Text longer than the
// width keeps its right end and loses its first characters.
std::string RightText(const std::string& text, std::size_t width) {
  if (text.size() >= width) return text.substr(text.size() - width);
  return std::string(width - text.size(), ' ') + text;
}

const char* RowLabel(int set) {
  if (set == kRealSet) return "R";
  if (set == kReplaySet) return game::Game().PlayoffGame ? "P" : "C";
  return "G";
}

std::string FullName(const store::PlayerRecord& p) { return Trim(p.FirstName.Raw()) + " " + Trim(p.LastName.Raw()); }

void Colors(int side, DualPlayerBox& box) {
  box.Fore = Club(side).HomeForeColor;
  box.Back = Club(side).HomeBackColor;
  box.Grid.FixedFore = box.Fore;
  box.Grid.FixedBack = box.Back;
}

// Reads the split averages and the run rate from the shared texts, so it describes whichever set
// was calculated last. DualBatterBox calls it while that is the real season.
std::string BatterRating(int side, int slot) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const store::PlayerRecord& p = Player(side, slot);
  const store::StatLineResults& lines = store::StatLines();
  // Compares roster slots with the side's own fielder at position 1, so it holds only when the man
  // at bat is also the one pitching. He gets his pitch count in place of the hit-and-run rating
  // and RC27.
  const bool pitcherBats = c.Fielders(side, 1) == slot;
  const bool basesEmpty = c.RunnerOnBase[1] == 0 && c.RunnerOnBase[2] == 0 && c.RunnerOnBase[3] == 0;
  std::string text = "L/R " + Trim(lines.AverageTexts[1]) + "/" + Trim(lines.AverageTexts[2]) +
                     BuntPart(basesEmpty, c.Outs, p.BuntHit, p.BuntSac, pitcherBats);
  if (!pitcherBats) {
    return text + "      H/R " + std::to_string(p.HitAndRun) + "      RC27 " +
           store::FormatNumber(store::Val(lines.RunRateTexts[3]), "##0.0");
  }
  text += "    Pitch Count-" + std::to_string(g.PitchesThrown(side, slot));
  if (EstimatesShown()) text += "(EPC " + EstimateText(side, slot) + ")";
  return text;
}

// The averages come from entry 3 of the shared texts and the counts from n, so both must be of the
// same player and set. The row has 13 cells: nine fixed, three by choice and an empty one,
// matching the headings and widths in DualBatterBox.
std::vector<std::string> BatterRow(const BatterCounts& n, int set, int choice) {
  const store::StatLineResults& lines = store::StatLines();
  const double onBase = store::Val(lines.OnBaseTexts[3]);
  const double slugging = store::Val(lines.SluggingTexts[3]);
  std::vector<std::string> row{RowLabel(set),
                               AverageCell(store::Val(lines.AverageTexts[3])),
                               RightIn(n.Line.AB, 3),
                               RightIn(n.Line.H, 3),
                               RightIn(n.Line.Doubles, 2),
                               RightIn(n.Line.Triples, 2),
                               RightIn(n.Line.HR, 2),
                               RightIn(n.Line.RBI, 3),
                               RightIn(n.Runs, 3)};
  if (choice == 0) {
    row.insert(row.end(), {RightIn(n.Steals, 3), AverageCell(onBase), AverageCell(slugging)});
  } else if (choice == 1) {
    row.insert(row.end(), {RightIn(n.Line.BB, 3), RightIn(n.Line.K, 3), OpsCell(onBase + slugging)});
  } else {
    row.insert(row.end(), {AverageCell(onBase), AverageCell(slugging), OpsCell(onBase + slugging)});
  }
  row.emplace_back();
  return row;
}

std::vector<std::string> PitcherRow(const PitcherCounts& n, int set) {
  const store::PitchingStatLine& line = n.Line;
  // The playoff totals count their thirds too.
  const bool tenths = set == kGameSet || (set == kReplaySet && Playoff());
  // Without tenths the integer division drops odd outs, so 200 outs show as 66 innings.
  const std::string innings = tenths ? InningsTenths(line.Outs) : store::FormatNumber(line.Outs / 3, "##0");
  return {RowLabel(set),
          RightText(store::FormatNumber(n.EarnedRunAverage, "#0.00"), 5),
          RightIn(line.W, 2),
          RightIn(line.L, 2),
          RightIn(line.Sv, 2),
          RightText(innings, 5),
          RightIn(n.Against.H, 3),
          RightIn(n.Against.HR, 2),
          RightIn(n.Against.BB, 3),
          RightIn(n.Against.K, 3),
          AverageCell(n.OpponentAverage)};
}

}  // namespace

// The current batter is only a slot number and is looked up in the roster of `side`, so `side` has
// to be the team at bat. With no valid slot the box is returned before anything is filled in or
// any shared flag is touched.
DualPlayerBox DualBatterBox(int side) {
  const game::GameCounts& c = game::Game().Counts;
  DualPlayerBox box;
  const int slot = c.CurrentBatter;
  if (!ValidSlot(slot)) return box;
  const store::PlayerRecord& p = Player(side, slot);
  box.Shown = true;
  Colors(side, box);
  const int spot = c.BattingSpot[side];
  // A spot outside the lineup is never used as an index; position 0 goes to PositionName instead.
  const int position = spot >= 1 && spot <= game::kLineupSpots ? c.BattingOrderPosition(side, spot) : 0;
  box.Title = " (" + Letter(p.Bats.Raw()) + ")   " + FullName(p) + " " + PositionName(position);
  box.Tip = "Click to view statistics for " + FullName(p);
  // Read once, so that headings, widths and all three rows agree on the last columns.
  const int choice = BatterColumnsChoice();
  box.Grid.Widths = {0.04, 0.125, 0.08, 0.08, 0.063, 0.06, 0.06, 0.08, 0.08, 0.08, 0.125, 0.125, 0};
  std::vector<std::string> headings{"", "  Avg", " AB", "  H", " D", " T", "HR", "RBI", "  R"};
  if (choice == 0) headings.insert(headings.end(), {" SB", "  OB%", " Slug"});
  if (choice == 1) {
    headings.insert(headings.end(), {" BB", "  K", "  OPS"});
    // The three widths still add up to 0.33, as 0.08, 0.125 and 0.125 do, so the grid keeps its
    // total width.
    box.Grid.Widths[9] = 0.09;
    box.Grid.Widths[10] = 0.09;
    box.Grid.Widths[11] = 0.15;
  }
  if (choice == 2) {
    headings.insert(headings.end(), {"  OB%", " Slug", "  OPS"});
    // Runs are hidden by a zero width, not removed, which keeps the later columns at the same
    // index in headings and rows.
    box.Grid.Widths[8] = 0;
    box.Grid.Widths[9] = box.Grid.Widths[10] = box.Grid.Widths[11] = 0.13;
  }
  headings.emplace_back();
  box.Grid.Cells.push_back(std::move(headings));
  for (int set = kRealSet; set <= kGameSet; ++set) {
    PrepareLine(set);
    BattingLineOf(side, slot, set);
    // Must come before the next pass, which overwrites the real season's texts.
    if (set == kRealSet) box.Rating = BatterRating(side, slot);
    box.Grid.Cells.push_back(BatterRow(BatterCountsOf(side, slot, set), set, choice));
  }
  store::StatModes().UsePlayoffLines = false;
  return box;
}

// Shows whoever stands at position 1 of the side. The rating line is built from stat set 3 and the
// real season's splits before the loop; the grid then follows the same steps per set as the
// batter's.
DualPlayerBox DualPitcherBox(int side) {
  const game::GameState& g = game::Game();
  DualPlayerBox box;
  const int slot = g.Counts.Fielders(side, 1);
  if (!ValidSlot(slot)) return box;
  const store::PlayerRecord& p = Player(side, slot);
  box.Shown = true;
  Colors(side, box);
  box.Title = "(" + Letter(p.Throws.Raw()) + ")   " + FullName(p) + " P";
  box.Tip = "Click to view statistics for " + FullName(p);
  // Today's line of a playoff game is its record's gain, made current first.
  if (Playoff()) DualServiceTable().ComputeGameStatLines();
  const store::PitchingStatLine& today = p.Pitching[kGameSet];
  PitchingToday t;
  t.Pitches = g.PitchesThrown(side, slot);
  t.ShowEstimate = EstimatesShown();
  t.Estimate = Estimate(side, slot);
  t.Outs = today.Outs;
  t.Hits = AgainstTotal(p, kGameSet, &BattingStatLine::H);
  t.EarnedRuns = today.ER;
  t.Walks = AgainstTotal(p, kGameSet, &BattingStatLine::BB);
  t.Strikeouts = AgainstTotal(p, kGameSet, &BattingStatLine::K);
  // The left and right splits are the real season's, unlike the counts above, which are today's.
  t.AtBatsLeft = p.Against(kRealSet, 1).AB;
  t.HitsLeft = p.Against(kRealSet, 1).H;
  t.AtBatsRight = p.Against(kRealSet, 2).AB;
  t.HitsRight = p.Against(kRealSet, 2).H;
  box.Rating = PitchingTodayText(t);
  box.Grid.Widths = {0.05, 0.135, 0.07, 0.07, 0.07, 0.135, 0.09, 0.07, 0.09, 0.09, 0.135};
  box.Grid.Cells.push_back({"", "  ERA", " W", " L", " S", "   IP", "  H", "HR", " BB", "  K", "  Avg"});
  // The line must be run before PitcherCountsOf, which picks up its earned run average and
  // opponents' average from the shared texts.
  for (int set = kRealSet; set <= kGameSet; ++set) {
    PrepareLine(set);
    PitchingLineOf(side, slot, set);
    box.Grid.Cells.push_back(PitcherRow(PitcherCountsOf(side, slot, set), set));
  }
  store::StatModes().UsePlayoffLines = false;
  return box;
}

}  // namespace zephra::gamescreen
