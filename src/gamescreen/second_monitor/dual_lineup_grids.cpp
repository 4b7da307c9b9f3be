/*
 * Builds three grids per side from the game counts, the rosters and the shared statistics lines.
 * The lineup grid has a fixed shape, and its statistics columns follow the display mode chosen in
 * the setup. Bench and bullpen grids instead go through the whole roster, filter it with Hitter,
 * Unused and Reliever, and sort what remains. Statistics come through shared state: BattingLineOf
 * or PitchingLineOf fills the lines for one player, and their texts must be read before the next
 * player's call.
 */
#include <algorithm>

#include "game/parts/game_start_snapshot.h"
#include "game/state.h"
#include "gamescreen/second_monitor/dual_game_page.h"
#include "gamescreen/second_monitor/dual_sources.h"
#include "gamescreen/second_monitor/dual_texts.h"
#include "store/basics/numbers.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "store/stats/batting_counts.h"
#include "store/stats/stat_line_results.h"

// Each side's lineup, bench and bullpen grids on the second screen.
namespace zephra::gamescreen {

using namespace dual;

namespace {

// Row 0 holds the headings and rows 1 to 9 the batting order, so the pitcher comes right after
// them.
constexpr int kPitcherRow = 10;

// The large and small diamond layouts each keep their own display mode. Up to 1 means counts, 2
// and 3 rates, 4 this game's line; a higher mode leaves the statistics columns blank.
int DisplayMode() {
  const store::SetupRecord& prefs = store::Setup();
  return prefs.DiamondSize == 1 ? prefs.LineupDisplayTypeLarge : prefs.LineupDisplayTypeSmall;
}

// Widths and all rows change together, so that they keep one column count. Added columns get width
// 0 and empty cells.
void SetColumns(DualGrid& grid, std::size_t columns) {
  grid.Widths.resize(columns, 0);
  for (auto& row : grid.Cells) row.resize(columns);
}

// The headings and widths of the statistics columns of a mode.
void ModeColumns(DualGrid& grid, int mode) {
  struct Columns {
    const char* Headings[5];
    double Widths[5];
  };
  static constexpr Columns kCounts{{" Ab", "HR", "Rbi", "  Avg", "Sb"}, {0.10, 0.08, 0.10, 0.16, 0.11}};
  static constexpr Columns kRates{{" Avg", "  OB", "Slug", " OPS", ""}, {0.13, 0.13, 0.13, 0.19, 0}};
  static constexpr Columns kGame{{"Ab", " R", " H", "BI", "  Avg"}, {0.08, 0.07, 0.07, 0.07, 0.21}};
  // Without a match the statistics columns keep the width 0 the caller gave them.
  const Columns* chosen = mode <= 1 ? &kCounts : mode <= 3 ? &kRates : mode == 4 ? &kGame : nullptr;
  if (chosen == nullptr) return;
  for (int i = 0; i < 5; ++i) {
    grid.Cells[0][3 + i] = chosen->Headings[i];
    grid.Widths[3 + i] = chosen->Widths[i];
  }
}

// The row must have at least eight cells, since the estimate can go into cell 7. Without a valid
// pitcher the row stays empty.
void PitcherRow(int side, std::vector<std::string>& row, int mode) {
  const game::GameState& g = game::Game();
  const int pitcher = g.Counts.Fielders(side, 1);
  if (!ValidSlot(pitcher)) return;
  const store::PlayerRecord& p = Player(side, pitcher);
  row[1] = Letter(p.Throws.Raw());
  row[2] = Trim(p.ShortName.Raw()) + "-" + std::to_string(g.PitchesThrown(side, pitcher));
  if (!EstimatesShown()) return;
  const std::string estimate = EstimateText(side, pitcher);
  // Rate modes have only seven columns, so the label and estimate sit one place further left. In
  // mode 4 the estimate stands alone in the last statistics column.
  if (mode == 2 || mode == 3) {
    row[5] = "  EPC";
    row[6] = estimate;
  } else if (mode == 4) {
    row[7] = estimate;
  } else {
    row[6] = "  EPC";
    row[7] = estimate;
  }
}

// Modes 2 and 3 show one split: overall, or against the other side's
// pitcher's hand in mode 3.
int RateSplit(int side, int mode, DualGrid& grid) {
  // The result indexes the shared average texts: 1 against left-handers, 2 against right-handers,
  // 3 overall. Mode 3 falls back to 3 when the other side has no valid pitcher or his hand is
  // neither L nor R. When a split is chosen, its heading, such as "ABC vs L", replaces the
  // nickname in row 0.
  if (mode != 3) return 3;
  const int other = 3 - side;
  const int pitcher = game::Game().Counts.Fielders(other, 1);
  if (!ValidSlot(pitcher)) return 3;
  const std::string throws = Letter(Player(other, pitcher).Throws.Raw());
  if (throws != "L" && throws != "R") return 3;
  grid.Cells[0][2] = Trim(Club(side).Abbreviation.Raw()) + (throws == "L" ? " vs L" : " vs R");
  return throws == "L" ? 1 : 2;
}

// A batter's counts with his runs and steals.
struct SpotCounts {
  store::BattingCounts Line;
  int Runs = 0;
  int Steals = 0;
};

SpotCounts SetCounts(const store::PlayerRecord& p, int set) {
  return {store::CountsOf(p.Batting(set, 1)) + store::CountsOf(p.Batting(set, 2)), p.BattingExtra[set].R,
          p.BattingExtra[set].SB};
}

SpotCounts PlayoffTotals(int side, int slot) {
  const store::PlayoffStatsRecord& post = store::Sides().SidePlayoffStats(side, slot);
  return {store::CountsOf(post.PlayoffBatting[1]) + store::CountsOf(post.PlayoffBatting[2]),
          post.PlayoffBattingExtra.R, post.PlayoffBattingExtra.SB};
}

// What the playoff record gained in this game.
SpotCounts PlayoffGain(int side, int slot) {
  // Subtracts the snapshot taken at the start of the game: 5 hits now and 3 then give 2 for this
  // game. Runs and steals are kept outside the batting line, so they are subtracted on their own.
  const game::GameStartSnapshot& start = game::GameStart();
  const auto& then = start.PlayoffStatsAtGameStart(side, slot);
  const store::BattingExtraLine& extraThen = start.PlayoffExtraAtGameStart(side, slot);
  SpotCounts n = PlayoffTotals(side, slot);
  n.Line = n.Line - (store::CountsOf(then[1]) + store::CountsOf(then[2]));
  n.Runs -= extraThen.R;
  n.Steals -= extraThen.SB;
  return n;
}

// Fills cells 3 onwards under the headings of ModeColumns, so the two must keep the same order.
// The row must already have the mode's column count.
void SpotStatistics(int side, int slot, int mode, int split, std::vector<std::string>& row) {
  const store::PlayerRecord& p = Player(side, slot);
  const store::StatLineResults& lines = store::StatLines();
  const bool playoff = game::Game().PlayoffGame;
  if (mode <= 1) {
    // The replay columns of a playoff game are the playoff totals.
    const bool playoffTotals = mode == 1 && playoff;
    // Mode 0 reads set 1 and mode 1 set 2, except in a playoff game, where mode 1 takes its
    // average from the game set to go with the playoff totals.
    const int set = playoffTotals ? kGameSet : mode + 1;
    // `lines` refers to the shared results, so this call has to come before the average is read
    // below.
    BattingLineOf(side, slot, set);
    const SpotCounts n = playoffTotals ? PlayoffTotals(side, slot) : SetCounts(p, set);
    row[3] = RightIn(n.Line.AB, 3);
    row[4] = RightIn(n.Line.HR, 2);
    row[5] = RightIn(n.Line.RBI, 3);
    row[6] = AverageCell(store::Val(lines.AverageTexts[3]));
    row[7] = RightIn(n.Steals, 2);
  } else if (mode <= 3) {
    BattingLineOf(side, slot, kRealSet);
    row[3] = Trim(lines.AverageTexts[split]);
    row[4] = Trim(lines.OnBaseTexts[split]);
    row[5] = Trim(lines.SluggingTexts[split]);
    // On-base plus slugging is added from the displayed texts: ".350" and ".450" give ".800".
    row[6] = Trim(store::FormatNumber(store::Val(lines.OnBaseTexts[split]) + store::Val(lines.SluggingTexts[split]), "#.000"));
  } else if (mode == 4) {
    // A playoff game has no separate game line to read here, so its counts are the gain since the
    // start.
    const SpotCounts n = playoff ? PlayoffGain(side, slot) : SetCounts(p, kGameSet);
    row[3] = WithSignPlace(n.Line.AB);
    row[4] = WithSignPlace(n.Runs);
    row[5] = WithSignPlace(n.Line.H);
    row[6] = WithSignPlace(n.Line.RBI);
    // The average comes from another set than the counts beside it: 2 for 4 in this game does not
    // make it .500.
    BattingLineOf(side, slot, playoff ? kGameSet : kReplaySet);
    row[7] = AverageCell(store::Val(lines.AverageTexts[3]));
  }
}

// Rows 1.. of a list grid, ordered by their keys; equal keys keep the
// roster order.
struct KeyedRow {
  double Key;
  int Slot;
  std::vector<std::string> Cells;
};

// Cells and slots are appended in step, so Slots[i] always belongs to row i. The cells are moved
// out, which leaves `rows` spent.
void AddSorted(DualGrid& grid, std::vector<KeyedRow>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const KeyedRow& a, const KeyedRow& b) { return a.Key < b.Key; });
  for (KeyedRow& row : rows) {
    grid.Cells.push_back(std::move(row.Cells));
    grid.Slots.push_back(row.Slot);
  }
}

// The heading row gets slot 0, so that the slots line up with the rows from the start. Widths and
// headings must have equal length, as must the rows added later.
DualGrid ListGrid(int side, std::vector<double> widths, std::vector<std::string> headings) {
  DualGrid grid;
  grid.Widths = std::move(widths);
  grid.Cells.push_back(std::move(headings));
  grid.Slots.push_back(0);
  grid.FixedFore = Club(side).HomeForeColor;
  grid.FixedBack = Club(side).HomeBackColor;
  return grid;
}

// Callers choose how far to look: the bench checks the nine batting spots, the bullpen all lineup
// spots.
bool InBattingOrder(int side, int slot, int lastSpot) {
  for (int spot = 1; spot <= lastSpot; ++spot) {
    if (game::Game().Counts.BattingOrder(side, spot) == slot) return true;
  }
  return false;
}

// A player must belong to the team, not be inactive, and have no mark of use or entry in this
// game; any one of these rules him out.
bool Unused(int side, int slot) {
  return store::IsTeamPlayer(side, slot) && Player(side, slot).Inactive != 1 &&
         store::Sides().UsedInGame(side, slot) == 0 && game::Game().Players.GameEntryCodes(side, slot) == 0;
}

// Someone who never pitched passes at once. A pitcher passes with more games at positions 2 to 9
// than on the mound, say 30 against 20, or, if the setup includes pitchers, with at least one
// at-bat.
bool Hitter(const store::PlayerRecord& p) {
  const int pitched = p.Pitching[kRealSet].G;
  if (pitched == 0) return true;
  int fielded = 0;
  for (int position = 2; position <= 9; ++position) fielded += p.Fielding(position, kRealSet).G;
  if (fielded > pitched) return true;
  return store::Setup().QuickPinchHitterIncludePitchers == 1 && p.SeasonBatting.AB > 0;
}

// Rules out anyone now in the field or the order, anyone who has thrown a pitch or faced a batter,
// and the last pitcher used.
bool Reliever(int side, int slot) {
  const game::GameState& g = game::Game();
  for (int position = 1; position <= game::kLineupSpots; ++position) {
    if (g.Counts.Fielders(side, position) == slot) return false;
  }
  if (InBattingOrder(side, slot, game::kLineupSpots)) return false;
  const store::PlayerRecord& p = Player(side, slot);
  if (g.PitchesThrown(side, slot) != 0 || p.Pitching[kGameSet].BF != 0) return false;
  // The count serves as an index, so it is read only within 1 to 30; at 0 nobody has been recorded
  // yet.
  const int used = g.PitchersUsedCount[side];
  if (used >= 1 && used <= 30 && g.PitchersUsed(side, used) == slot) return false;
  // Fewer starts than games means at least one relief appearance: 10 starts in 12 games passes, 12
  // in 12 does not, nor does a pitcher without games.
  return Unused(side, slot) && p.Pitching[kRealSet].GS < p.Pitching[kRealSet].G;
}

}  // namespace

DualGrid DualLineupGrid(int side) {
  const game::GameState& g = game::Game();
  const store::TeamRecord& club = Club(side);
  const int mode = DisplayMode();
  DualGrid grid;
  grid.FixedFore = club.HomeForeColor;
  grid.FixedBack = club.HomeBackColor;
  // Eight cells are the shape of the count modes; the other modes are resized below, before any
  // batter's row is filled.
  grid.Cells.assign(kPitcherRow + 1, std::vector<std::string>(8));
  grid.Slots.assign(kPitcherRow + 1, 0);
  grid.Widths = {0.05, 0.06, 0.36, 0, 0, 0, 0, 0};
  grid.Cells[0][2] = Trim(club.Nickname.Raw());
  ModeColumns(grid, mode);
  // Must follow the nickname heading, which it may overwrite.
  const int split = RateSplit(side, mode, grid);
  // The fifth rate column has no heading or width, so it is cut off.
  if (mode == 2 || mode == 3) SetColumns(grid, 7);
  if (mode == 4) SetColumns(grid, 10);
  for (int spot = 1; spot <= 9; ++spot) {
    const int slot = g.Counts.BattingOrder(side, spot);
    std::vector<std::string>& row = grid.Cells[spot];
    grid.Slots[spot] = slot;
    // The spot due up shows ">" in place of its number.
    row[0] = spot == g.Counts.BattingSpot[side] ? ">" : std::to_string(spot);
    // An empty spot keeps its number and slot, but no player is read for it.
    if (!ValidSlot(slot)) continue;
    const store::PlayerRecord& p = Player(side, slot);
    const int position = g.Counts.BattingOrderPosition(side, spot);
    row[1] = Letter(p.Bats.Raw());
    // The name is cut to 12 characters before the position is added, so the position is not lost
    // with a long name. A pitcher who bats also gets his pitch count, as in "-85".
    row[2] = Trim(p.ShortName.Raw()).substr(0, 12) + " " + PositionName(position);
    if (position == 1) row[2] += "-" + std::to_string(g.PitchesThrown(side, slot));
    SpotStatistics(side, slot, mode, split, row);
  }
  grid.Slots[kPitcherRow] = g.Counts.Fielders(side, 1);
  // Rate modes have cut this row to seven cells; it is widened for PitcherRow, which needs eight,
  // and afterwards cut back to the grid's width.
  if (grid.Cells[kPitcherRow].size() < 8) grid.Cells[kPitcherRow].resize(8);
  PitcherRow(side, grid.Cells[kPitcherRow], mode);
  grid.Cells[kPitcherRow].resize(grid.Widths.size());
  return grid;
}

DualGrid DualBenchGrid(int side) {
  DualGrid grid = ListGrid(side, {0.04, 0, 0.29, 0.11, 0.11, 0.15, 0.15, 0.15, 0.24, 0},
                           {"", "", "   Bench", "  Ab", " HR", "  Avg", "  vsL", "  vsR", "", ""});
  const store::StatLineResults& lines = store::StatLines();
  std::vector<KeyedRow> rows;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    const store::PlayerRecord& p = Player(side, slot);
    // The cheap checks on the game come first, and statistics are worked out only for players who
    // stay on the list.
    if (InBattingOrder(side, slot, 9) || !Unused(side, slot) || !Hitter(p)) continue;
    BattingLineOf(side, slot, kRealSet);
    const std::string bats = Letter(p.Bats.Raw());
    // The slot goes into column 1, which has width 0. The texts are copied here, before the next
    // player's line replaces them; index 3 is the overall average, 1 and 2 the splits under vsL
    // and vsR.
    rows.push_back({BenchSortKey(bats, store::Val(lines.AverageTexts[3])), slot,
                    {"", std::to_string(slot), bats + "  " + Trim(p.ShortName.Raw()),
                     std::to_string(p.SeasonBatting.AB), std::to_string(p.SeasonBatting.HR), lines.AverageTexts[3],
                     lines.AverageTexts[1], lines.AverageTexts[2], "", ""}});
  }
  AddSorted(grid, rows);
  return grid;
}

DualGrid DualBullpenGrid(int side) {
  DualGrid grid = ListGrid(side, {0.05, 0, 0.30, 0.13, 0.16, 0.16, 0.16, 0.24, 0},
                           {"", "", "   Bullpen", "  EPC", "  vsL", "  vsR", "   ERA", "", ""});
  const store::StatLineResults& lines = store::StatLines();
  std::vector<KeyedRow> rows;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!Reliever(side, slot)) continue;
    const store::PlayerRecord& p = Player(side, slot);
    // Fills the shared lines from which this pitcher's ERA and opponent averages are taken below.
    PitchingLineOf(side, slot, kRealSet);
    const std::string throws = Letter(p.Throws.Raw());
    const double era = store::Val(lines.ScratchNumberText);
    // A dash stands for estimates that are switched off; an estimate of zero appears as a plain
    // "0", so the two can be told apart.
    std::string estimate = "   -";
    if (EstimatesShown()) estimate = Estimate(side, slot) == 0 ? "0" : " " + EstimateText(side, slot);
    // The ERA is kept as a number for the sort key and formatted only for its cell.
    rows.push_back({BullpenSortKey(throws, era), slot,
                    {"", std::to_string(slot), throws + "  " + Trim(p.ShortName.Raw()), estimate,
                     lines.OpponentAverageTexts[1], lines.OpponentAverageTexts[2], store::FormatNumber(era, "##0.00"), "",
                     ""}});
  }
  AddSorted(grid, rows);
  return grid;
}

}  // namespace zephra::gamescreen
