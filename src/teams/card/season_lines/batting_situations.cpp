/*
 * Fills the special-events grid, the situation grid and the hitting-streak label for the player at
 * the cursor's side and slot. Counts come from the two player records, while the rates are
 * ready-made texts in the shared StatLines results. Nothing here calculates those texts, so they
 * must already belong to the same player when FillBattingSituations runs. Situations without a
 * plate appearance keep their label and stay empty otherwise.
 */
#include <array>
#include <string>

#include "store/state/cursors.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"
#include "store/stats/stat_line_results.h"
#include "teams/card/card_cells.h"
#include "teams/card/card_display.h"
#include "teams/card/card_state.h"

namespace zephra::teams {

namespace {

constexpr int kSpecialGridWidth = 2400;
constexpr int kLongStreak = 10;

// Sacrifice flies do not count here, so a line holding nothing else is treated as empty.
bool Reached(const store::BattingCounts& c) { return c.AB + c.BB + c.HBP > 0; }

// The three rates must come in the order average, on-base, slugging, because they go to columns 9,
// 10 and 11 by position.
void WriteSituation(CardGrid& grid, int row, const store::BattingCounts& c, const std::array<std::string, 3>& rates) {
  WriteSituationCounts(grid, row, c);
  for (std::size_t i = 0; i < rates.size(); ++i) {
    // The text is turned into a number and formatted again, so all rates in the grid share one
    // pattern whatever form they were stored in.
    grid.Cell(row, 9 + static_cast<int>(i)) = store::FormatNumber(store::Val(rates[i]), "#.000");
  }
}

}  // namespace

void FillSpecialGrid() {
  CardGrid& grid = Grid("SpecialGrid");
  grid.Clear(14, 2, kCardRowHeight);
  // There is no heading row: row 0 already holds the hit streak.
  grid.FixedRows = 0;
  grid.ShareWidths(kSpecialGridWidth, {0.75, 0.25});
  const store::Cursors& c = store::Cursor();
  const store::PlayerRecord& p = store::Sides().SidePlayers(c.CurrentSide, c.PlayerSlot);
  const store::PlayerRecord2& p2 = store::Sides().SidePlayers2(c.CurrentSide, c.PlayerSlot);
  const store::BattingExtraLine& x = p.BattingExtra[2];
  // Byte counts show when not 0, the 16-bit ones when above 0.
  const std::array<std::pair<const char*, int>, 14> rows{{
      {"Hit Streak", x.HitStreak},
      {"Long Hit Streak", x.LongHitStreak},
      {"Grand Slams", x.GrandSlams},
      {"Inside Park HR", p2.InsideParkHR[2]},
      {"Long Home Run", p2.LongestHomeRun[2]},
      {"Cycles", p2.Cycles},
      {"Left On Base", p2.LeftOnBase[2]},
      {"Bunt Singles", p2.BuntSingles[2]},
      {"MVP", p.GameMVPs},
      {"GWRBI", p.GameWinningRBI},
      {"Reached On Int", p.ReachedOnInterference},
      {"Ejections", p2.Ejections},
      {"Missed Suspended", p2.GamesMissedSuspended},
      {"Missed Injured", p2.GamesMissedInjured},
  }};
  for (std::size_t row = 0; row < rows.size(); ++row) {
    grid.Cells[row][0] = rows[row].first;
    // A zero count leaves the cell as Clear left it, with only the label beside it.
    if (rows[row].second > 0) grid.Cells[row][1] = std::to_string(rows[row].second);
  }
}

void FillBattingSituations() {
  CardGrid& grid = Grid("BATMISCgrid");
  grid.Clear(7, 12, kCardRowHeight);
  grid.Cells[0] = {"Replay", "  AB", "    H", "  2B", "  3B", "  HR", "Rbi", " BB", "   K", "    Avg", "      Ob",
                   "   Slug"};
  grid.Widths = {900, 415, 415, 415, 415, 415, 415, 415, 415, 650, 650, 650};
  const std::array<const char*, 7> labels{"", "Pinch", "Clutch", "Home", "Road", "Day", "Night"};
  for (int row = 1; row <= 6; ++row) grid.Cell(row, 0) = labels[static_cast<std::size_t>(row)];
  const store::Cursors& c = store::Cursor();
  const store::PlayerRecord& p = store::Sides().SidePlayers(c.CurrentSide, c.PlayerSlot);
  const store::PlayerRecord2& p2 = store::Sides().SidePlayers2(c.CurrentSide, c.PlayerSlot);
  const store::StatLineResults& t = store::StatLines();
  const store::BattingCounts pinch = CountsOf(p.BattingPinch);
  if (Reached(pinch)) WriteSituation(grid, 1, pinch, {t.PinchAverageText, t.PinchOnBaseText, t.PinchSluggingText});
  const store::BattingCounts clutch = CountsOf(p.BattingTwoOutRisp);
  if (Reached(clutch)) {
    WriteSituation(grid, 2, clutch, {t.ClutchAverageText, t.ClutchOnBaseText, t.ClutchSluggingText});
  }
  // The season total over both pitcher hands is needed because the road line is derived from it.
  const store::BattingCounts season = CountsOf(p.Batting(2, 1)) + CountsOf(p.Batting(2, 2));
  const store::BattingCounts home = CountsOf(p.BattingHome);
  // Road is season minus home: 500 at-bats with 260 at home leave 240. If the home line does not
  // fit the season, neither row is written, since the subtraction would mean nothing.
  const bool fits = HomeLineFits(home, season);
  if (fits && Reached(home)) WriteSituation(grid, 3, home, {t.HomeAverageText, t.HomeOnBaseText, t.HomeSluggingText});
  const store::BattingCounts road = season - home;
  if (fits && road.AB + road.BB + road.HBP != 0) {
    WriteSituation(grid, 4, road, {t.AwayAverageText, t.AwayOnBaseText, t.AwaySluggingText});
  }
  // Entry 1 holds day games and entry 2 night games, shown in rows 5 and 6.
  if (AnyPlateAppearance(p2.DayNightBatting[1])) {
    WriteSituation(grid, 5, CountsOf(p2.DayNightBatting[1]), {t.DayAverageText, t.DayOnBaseText, t.DaySluggingText});
  }
  if (AnyPlateAppearance(p2.DayNightBatting[2])) {
    WriteSituation(grid, 6, CountsOf(p2.DayNightBatting[2]),
                   {t.NightAverageText, t.NightOnBaseText, t.NightSluggingText});
  }
  CardLabel& streak = Label("HitStreakLabel");
  const int current = p.BattingExtra[2].HitStreak;
  // A streak of 10 games shows the label; at 9 it is hidden and its text emptied, so nothing
  // remains from the player shown before.
  streak.Visible = current >= kLongStreak;
  streak.Text = streak.Visible ? " " + std::to_string(current) + " Game Hitting Streak " : "";
}

}  // namespace zephra::teams
