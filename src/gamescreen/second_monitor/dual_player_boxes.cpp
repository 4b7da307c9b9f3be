#include "game/state.h"
#include "gamescreen/second_monitor/dual_game_page.h"
#include "gamescreen/second_monitor/dual_sources.h"
#include "gamescreen/second_monitor/dual_texts.h"
#include "store/numbers.h"
#include "store/setup/setup_state.h"
#include "store/stats/stat_line_results.h"

// The batter's and the pitcher's box of the second screen: title, rating
// line and a grid of the real season, the replay season and this game.
namespace zephra::gamescreen {

using namespace dual;

namespace {

using store::BattingStatLine;

// The batter grid's last three columns: 0 steals, on-base and slugging;
// 1 walks, strikeouts and OPS; 2 on-base, slugging and OPS. Any other
// stored value is put back to 0.
int BatterColumnsChoice() {
  std::uint8_t& choice = store::Setup().DualMonitorMode;
  if (choice > 2) choice = 0;
  return choice;
}

std::string OpsCell(double ops) {
  if (ops > 1) return " " + store::FormatNumber(ops, "#.000");
  if (ops == 1) return "1.000";
  return " " + store::FormatNumber(ops, ".000");
}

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

std::string BatterRating(int side, int slot) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const store::PlayerRecord& p = Player(side, slot);
  const store::StatLineResults& lines = store::StatLines();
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

std::vector<std::string> BatterRow(const store::PlayerRecord& p, int set, int choice) {
  const store::StatLineResults& lines = store::StatLines();
  const double onBase = store::Val(lines.OnBaseTexts[3]);
  const double slugging = store::Val(lines.SluggingTexts[3]);
  std::vector<std::string> row{RowLabel(set),
                               AverageCell(store::Val(lines.AverageTexts[3])),
                               RightIn(BattingTotal(p, set, &BattingStatLine::AB), 3),
                               RightIn(BattingTotal(p, set, &BattingStatLine::H), 3),
                               RightIn(BattingTotal(p, set, &BattingStatLine::Doubles), 2),
                               RightIn(BattingTotal(p, set, &BattingStatLine::Triples), 2),
                               RightIn(BattingTotal(p, set, &BattingStatLine::HR), 2),
                               RightIn(BattingTotal(p, set, &BattingStatLine::RBI), 3),
                               RightIn(p.BattingExtra[set].R, 3)};
  if (choice == 0) {
    row.insert(row.end(), {RightIn(p.BattingExtra[set].SB, 3), AverageCell(onBase), AverageCell(slugging)});
  } else if (choice == 1) {
    row.insert(row.end(), {RightIn(BattingTotal(p, set, &BattingStatLine::BB), 3),
                           RightIn(BattingTotal(p, set, &BattingStatLine::K), 3), OpsCell(onBase + slugging)});
  } else {
    row.insert(row.end(), {AverageCell(onBase), AverageCell(slugging), OpsCell(onBase + slugging)});
  }
  row.emplace_back();
  return row;
}

std::vector<std::string> PitcherRow(const store::PlayerRecord& p, int set) {
  const store::StatLineResults& lines = store::StatLines();
  const store::PitchingStatLine& line = p.Pitching[set];
  const std::string innings =
      set == kGameSet ? InningsTenths(line.Outs) : store::FormatNumber(line.Outs / 3, "##0");
  return {RowLabel(set),
          RightText(store::FormatNumber(store::Val(lines.ScratchNumberText), "#0.00"), 5),
          RightIn(line.W, 2),
          RightIn(line.L, 2),
          RightIn(line.Sv, 2),
          RightText(innings, 5),
          RightIn(AgainstTotal(p, set, &BattingStatLine::H), 3),
          RightIn(AgainstTotal(p, set, &BattingStatLine::HR), 2),
          RightIn(AgainstTotal(p, set, &BattingStatLine::BB), 3),
          RightIn(AgainstTotal(p, set, &BattingStatLine::K), 3),
          AverageCell(store::Val(lines.OpponentAverageTexts[3]))};
}

}  // namespace

DualPlayerBox DualBatterBox(int side) {
  const game::GameCounts& c = game::Game().Counts;
  DualPlayerBox box;
  const int slot = c.CurrentBatter;
  if (!ValidSlot(slot)) return box;
  const store::PlayerRecord& p = Player(side, slot);
  box.Shown = true;
  Colors(side, box);
  const int spot = c.BattingSpot[side];
  const int position = spot >= 1 && spot <= game::kLineupSpots ? c.BattingOrderPosition(side, spot) : 0;
  box.Title = " (" + Letter(p.Bats.Raw()) + ")   " + FullName(p) + " " + PositionName(position);
  box.Tip = "Click to view statistics for " + FullName(p);
  const int choice = BatterColumnsChoice();
  box.Grid.Widths = {0.04, 0.125, 0.08, 0.08, 0.063, 0.06, 0.06, 0.08, 0.08, 0.08, 0.125, 0.125, 0};
  std::vector<std::string> headings{"", "  Avg", " AB", "  H", " D", " T", "HR", "RBI", "  R"};
  if (choice == 0) headings.insert(headings.end(), {" SB", "  OB%", " Slug"});
  if (choice == 1) {
    headings.insert(headings.end(), {" BB", "  K", "  OPS"});
    box.Grid.Widths[9] = 0.09;
    box.Grid.Widths[10] = 0.09;
    box.Grid.Widths[11] = 0.15;
  }
  if (choice == 2) {
    headings.insert(headings.end(), {"  OB%", " Slug", "  OPS"});
    box.Grid.Widths[8] = 0;
    box.Grid.Widths[9] = box.Grid.Widths[10] = box.Grid.Widths[11] = 0.13;
  }
  headings.emplace_back();
  box.Grid.Cells.push_back(std::move(headings));
  for (int set = kRealSet; set <= kGameSet; ++set) {
    BattingLineOf(side, slot, set);
    if (set == kRealSet) box.Rating = BatterRating(side, slot);
    box.Grid.Cells.push_back(BatterRow(p, set, choice));
  }
  return box;
}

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
  t.AtBatsLeft = p.Against(kRealSet, 1).AB;
  t.HitsLeft = p.Against(kRealSet, 1).H;
  t.AtBatsRight = p.Against(kRealSet, 2).AB;
  t.HitsRight = p.Against(kRealSet, 2).H;
  box.Rating = PitchingTodayText(t);
  box.Grid.Widths = {0.05, 0.135, 0.07, 0.07, 0.07, 0.135, 0.09, 0.07, 0.09, 0.09, 0.135};
  box.Grid.Cells.push_back({"", "  ERA", " W", " L", " S", "   IP", "  H", "HR", " BB", "  K", "  Avg"});
  for (int set = kRealSet; set <= kGameSet; ++set) {
    PitchingLineOf(side, slot, set);
    box.Grid.Cells.push_back(PitcherRow(p, set));
  }
  return box;
}

}  // namespace zephra::gamescreen
