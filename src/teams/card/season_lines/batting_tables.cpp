/*
 * Fills five batting tables for the shown player: months, steals, multi-hit games, runners in
 * scoring position, and high games. FillBattingMonthGrids fetches the two player records once and
 * hands each helper the one it needs. Every helper lays out its own grid and labels whatever the
 * counts are, then writes only the figures that exist. They pass nothing to one another.
 */
#include <array>
#include <string>

#include "narration/vocabulary/word_lists.h"
#include "store/state/game_facts.h"
#include "store/basics/numbers.h"
#include "teams/card/card_cells.h"
#include "teams/card/card_display.h"
#include "teams/card/card_state.h"

namespace zephra::teams {

namespace {

constexpr int kTableWidth = 3300;
constexpr int kHighGridWidth = 2600;
// Sets three things at once: the number of labels, the rows of the grid and the range of BestGames
// entries read, 1 to 14.
constexpr int kBattingHighs = 14;

void FillMonthGrid(const store::PlayerRecord& p) {
  CardGrid& grid = Grid("MonthGrid");
  grid.Clear(7, 5, kCardRowHeight);
  grid.ShareWidths(kTableWidth, {0.2, 0.2, 0.15, 0.15, 0.29});
  grid.Cells[0] = {"", "   AB", "   H", " HR", "       Avg"};
  // The month names are offset by two from the rows: row 1 takes entry 3 and row 6 entry 8. The
  // monthly counts below use the row number itself.
  for (int row = 1; row <= 6; ++row) grid.Cell(row, 0) = narration::kMonthAbbreviations[static_cast<std::size_t>(row + 2)];
  // An internet client gets the month labels but no figures.
  if (store::CurrentGameFacts().IsInternetClient) return;
  for (int month = 1; month <= 6; ++month) {
    const int ab = p.MonthlyAtBats[month];
    // Skipping months without at-bats also keeps zero out of the average's divisor.
    if (ab == 0) continue;
    const int h = p.MonthlyHits[month];
    grid.Cell(month, 1) = std::to_string(ab);
    grid.Cell(month, 2) = std::to_string(h);
    grid.Cell(month, 3) = std::to_string(p.MonthlyHomeRuns[month]);
    grid.Cell(month, 4) = RateCell(h, ab, "#.000");
  }
}

void FillStealGrid(const store::PlayerRecord& p) {
  CardGrid& grid = Grid("SBGrid");
  grid.Clear(5, 4, kCardRowHeight);
  // The label column takes 0.4, and the three figures share the other 0.6, 0.2 each.
  const double rest = 0.6 / 3;
  grid.ShareWidths(kTableWidth, {0.4, rest, rest, rest});
  grid.Cells[0] = {"Steals", "     SB", "     CS", "  SB%"};
  const store::BattingExtraLine& x = p.BattingExtra[2];
  // The first pair is a placeholder that makes the index equal the grid row. The total comes from
  // the season line, not from adding the three bases.
  const std::array<std::array<int, 2>, 5> counts{{{0, 0},
                                                  {p.StealsOf2nd, p.CaughtStealing2nd},
                                                  {p.StealsOf3rd, p.CaughtStealing3rd},
                                                  {p.StealsOfHome, p.CaughtStealingHome},
                                                  {x.SB, x.CS}}};
  const std::array<const char*, 5> labels{"", "Steal 2B", "Steal 3B", "Steal Home", "Total"};
  for (int row = 1; row <= 4; ++row) {
    grid.Cell(row, 0) = labels[static_cast<std::size_t>(row)];
    const auto [sb, cs] = counts[static_cast<std::size_t>(row)];
    // Past this test there was at least one attempt, so the percentage has a divisor: 3 steals and
    // 1 caught give 3 of 4.
    if (sb == 0 && cs == 0) continue;
    grid.Cell(row, 1) = std::to_string(sb);
    grid.Cell(row, 2) = std::to_string(cs);
    grid.Cell(row, 3) = PercentCell(sb, sb + cs) + " ";
  }
}

void FillMultiHitGrid(const store::PlayerRecord2& p2) {
  CardGrid& grid = Grid("MultiHitGrid");
  grid.Clear(3, 7, kCardRowHeight);
  const double rest = 0.75 / 6;
  grid.ShareWidths(kTableWidth, {0.25, rest, rest, rest, rest, rest, rest});
  grid.Cells[0] = {"", "2", "3", "4", "5", "6", "7+ "};
  grid.Cell(1, 0) = "Multi-Hit";
  grid.Cell(2, 0) = "Multi-HR";
  for (int col = 1; col <= 6; ++col) {
    // Column 1 stands for two in a game, so the entry is one above the column. The last column,
    // headed 7+, reads entry 7.
    if (p2.MultiHitGames[col + 1] != 0) grid.Cell(1, col) = std::to_string(p2.MultiHitGames[col + 1]);
    if (p2.MultiHRGames[col + 1] != 0) grid.Cell(2, col) = std::to_string(p2.MultiHRGames[col + 1]);
  }
}

void FillRispGrid(const store::PlayerRecord& p) {
  CardGrid& grid = Grid("RispGrid");
  grid.Clear(4, 5, kCardRowHeight);
  grid.ShareWidths(kTableWidth, {0.28, 0.17, 0.15, 0.15, 0.25});
  grid.Cells[0] = {"Risp", "    AB", "     H", "   HR", "       Avg "};
  struct RispRow {
    const char* Label;
    int AB, H, HR;
  };
  const std::array<RispRow, 3> rows{{{"Total", p.RispAtBats, p.RispHits, p.RispHomeRuns},
                                     {"Two Out", p.Risp2OutAtBats, p.Risp2OutHits, p.Risp2OutHomeRuns},
                                     {"Loaded", p.LoadedAtBats, p.LoadedHits, p.LoadedHomeRuns}}};
  for (int row = 1; row <= 3; ++row) {
    const RispRow& r = rows[static_cast<std::size_t>(row - 1)];
    grid.Cell(row, 0) = r.Label;
    // The label is already written, so a situation without at-bats still shows its name.
    if (r.AB <= 0) continue;
    grid.Cell(row, 1) = std::to_string(r.AB);
    grid.Cell(row, 2) = std::to_string(r.H);
    grid.Cell(row, 3) = std::to_string(r.HR);
    grid.Cell(row, 4) = RateCell(r.H, r.AB, "#.000") + " ";
  }
}

void FillBatterHighGameGrid(const store::PlayerRecord2& p2) {
  CardGrid& grid = Grid("BatterHighGameGrid");
  // The two extra rows are the heading and row 1, which is given no height. High k therefore sits
  // in row k + 1.
  grid.Clear(kBattingHighs + 2, 4, kCardRowHeight);
  grid.ShareWidths(kHighGridWidth, {0.23, 0.18, 0.59, 0});
  grid.Heights[1] = 0;
  grid.Cell(0, 0) = "High";
  grid.Cell(0, 2) = "      Game";
  constexpr std::array<const char*, kBattingHighs> kLabels{"PA", "AB", "H",   "2B     ", "3B     ", "HR", "Runs",
                                                          "RBI", "BB", "K", "SB",      "TB",      " E", "GSc"};
  for (int k = 1; k <= kBattingHighs; ++k) grid.Cell(k + 1, 0) = kLabels[static_cast<std::size_t>(k - 1)];
  // Entry 1 is the plate-appearance high; when it is zero, the whole table stays empty.
  if (p2.BestGames[1].Value <= 0) return;
  for (int k = 1; k <= kBattingHighs; ++k) {
    const store::BestGameEntry& e = p2.BestGames[k];
    if (e.Value <= 0 || e.Month < 1 || e.Month > 12) continue;
    grid.Cell(k + 1, 1) = std::to_string(e.Value);
    grid.Cell(k + 1, 2) = "  " + HighGameDate(e) + " - " + TeamAbbreviation(e.Opponent);
    // This column has zero width: the game number is kept in the cell but not seen.
    grid.Cell(k + 1, 3) = std::to_string(e.GameNumber);
  }
}

}  // namespace

void FillBattingMonthGrids() {
  const store::PlayerRecord& p = ShownPlayer();
  const store::PlayerRecord2& p2 = ShownPlayer2();
  FillMonthGrid(p);
  FillStealGrid(p);
  FillMultiHitGrid(p2);
  FillRispGrid(p);
  FillBatterHighGameGrid(p2);
}

}  // namespace zephra::teams
