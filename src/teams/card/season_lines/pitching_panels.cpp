/*
 * Fills three tables of the player card: a pitcher's months, his opponents' batting at home, on
 * the road, by day and by night, and a column of assorted pitching figures. Each fill function
 * clears its grid and writes the headings and labels first, then returns early when no player is
 * shown, so an empty card keeps its frame. The figures come from the shown player's two records,
 * while the situation rates are ready texts from StatLines(). Filling the last table can also
 * change the loaded record, not just the grid.
 */
#include <array>
#include <string>

#include "narration/vocabulary/word_lists.h"
#include "store/state/cursors.h"
#include "store/state/game_facts.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"
#include "store/stats/stat_line_results.h"
#include "teams/card/card_cells.h"
#include "teams/card/card_display.h"
#include "teams/card/card_state.h"

namespace zephra::teams {

namespace {

constexpr int kMonthGridWidth = 3400;
constexpr int kMiscGridWidth = 2600;

bool RemoteSide() { return store::CurrentGameFacts().IsInternetClient; }

// `rates` must come in the order average, on-base, slugging: entry 0 lands in column 9 under "Avg"
// and entry 2 in column 11 under "Slug".
void WriteSituation(CardGrid& grid, int row, const store::BattingCounts& c, const std::array<std::string, 3>& rates) {
  WriteSituationCounts(grid, row, c);
  for (std::size_t i = 0; i < rates.size(); ++i) grid.Cell(row, 9 + static_cast<int>(i)) = rates[i] + " ";
}

}  // namespace

void FillPitcherMonthGrid() {
  CardGrid& grid = Grid("PitcherMonthGrid");
  grid.Clear(7, 7, kCardRowHeight);
  grid.ShareWidths(kMonthGridWidth, {0.15, 0.12, 0.16, 0.12, 0.12, 0.12, 0.21});
  grid.Cells[0] = {"", "   G", "    IP", "  W", "   L", " Sv", "    ERA"};
  // Row 1 takes entry 3 of the name table and row 6 takes entry 8.
  for (int row = 1; row <= 6; ++row) grid.Cell(row, 0) = narration::kMonthAbbreviations[static_cast<std::size_t>(row + 2)];
  // On an internet client the table keeps its month names and no figures.
  if (!PlayerShown() || RemoteSide()) return;
  const store::PlayerRecord2& p2 = ShownPlayer2();
  for (int month = 1; month <= 6; ++month) {
    // A month without games keeps blank cells instead of zeros.
    if (p2.MonthGames[month] == 0) continue;
    const int outs = p2.MonthOuts[month];
    grid.Cell(month, 1) = std::to_string(p2.MonthGames[month]);
    grid.Cell(month, 2) = ShortInningsText(outs);
    grid.Cell(month, 3) = std::to_string(p2.MonthWins[month]);
    grid.Cell(month, 4) = std::to_string(p2.MonthLosses[month]);
    grid.Cell(month, 5) = std::to_string(p2.MonthSaves[month]);
    grid.Cell(month, 6) = store::FormatNumber(EarnedRunAverage(p2.MonthEarnedRuns[month], outs), "###0.00") + " ";
  }
}

void FillPitchMiscGrid() {
  CardGrid& grid = Grid("PitchMiscGrid");
  grid.Clear(5, 12, kCardRowHeight);
  grid.Cells[0] = {"Replay", "   AB", "   H", "  2B", "  3B", " HR", "Rbi", " BB", "   K", "  Avg", "   Ob", " Slug"};
  grid.Widths = {900, 490, 415, 415, 415, 415, 415, 415, 415, 650, 650, 650};
  const std::array<const char*, 5> labels{"", "Home", "Road", "Day", "Night"};
  for (int row = 1; row <= 4; ++row) grid.Cell(row, 0) = labels[static_cast<std::size_t>(row)];
  if (!PlayerShown()) return;
  const store::PlayerRecord& p = ShownPlayer();
  const store::PlayerRecord2& p2 = ShownPlayer2();
  const store::StatLineResults& t = store::StatLines();
  // The season line is the sum of the two split lines of set 2.
  const store::BattingCounts season = CountsOf(p.Against(2, 1)) + CountsOf(p.Against(2, 2));
  const store::BattingCounts home = CountsOf(p.AgainstHome);
  // The road line is made by subtraction, so a home line larger than the season would turn it
  // negative; both rows depend on this check. With 400 season at bats and 180 at home, 220 are
  // left for the road.
  const bool fits = HomeLineFits(home, season);
  // Walks and hit batsmen count too, so 0 at bats with 2 walks still give a row.
  if (fits && home.AB + home.BB + home.HBP != 0) {
    // The rate texts are taken as they stand in StatLines(); they are not worked out from the
    // counts beside them.
    WriteSituation(grid, 1, home, {t.HomeAverageText, t.HomeOnBaseText, t.HomeSluggingText});
  }
  const store::BattingCounts road = season - home;
  if (fits && road.AB + road.BB + road.HBP != 0) {
    WriteSituation(grid, 2, road, {t.AwayAverageText, t.AwayOnBaseText, t.AwaySluggingText});
  }
  // Day and night are stored as entries 1 and 2, so these two rows do not depend on the home line
  // fitting.
  if (AnyPlateAppearance(p2.DayNightAgainst[1])) {
    WriteSituation(grid, 3, CountsOf(p2.DayNightAgainst[1]), {t.DayAverageText, t.DayOnBaseText, t.DaySluggingText});
  }
  if (AnyPlateAppearance(p2.DayNightAgainst[2])) {
    WriteSituation(grid, 4, CountsOf(p2.DayNightAgainst[2]),
                   {t.NightAverageText, t.NightOnBaseText, t.NightSluggingText});
  }
}

void FillMiscPitchGrid() {
  CardGrid& grid = Grid("MiscPitchGrid");
  grid.Clear(23, 2, kCardRowHeight);
  // This table has no heading row: row 0 already holds a figure.
  grid.FixedRows = 0;
  grid.ShareWidths(kMiscGridWidth, {0.75, 0.25});
  // A label's position is the row number passed to `put` below, so inserting or moving one means
  // renumbering those calls.
  constexpr std::array<const char*, 23> kLabels{
      "Starts",        "Quality Starts",    "Quality Start%",     "Save Opps",   "Saves",     "Save%",
      "Blown Saves",   "Holds",             "GIDP",               "Inherited Runners", "Inherited Scored",
      "Inherited Scored%", "Pitches",       "Strike%",            "Pitches/Game", "Pitches/IP",
      "Current Win Streak", "Long Win Streak", "Run Support",     "SB",          "CS",        "SB%",
      "Pickoffs"};
  for (std::size_t row = 0; row < kLabels.size(); ++row) grid.Cells[row][0] = kLabels[row];
  if (!PlayerShown()) return;
  store::PlayerRecord& p = ShownPlayer();
  const store::PlayerRecord2& p2 = ShownPlayer2();
  store::PitchingStatLine& line = p.Pitching[2];
  // Leaves the value cell blank when the condition fails. The text argument is built either way,
  // so PercentCell and RateCell are also called with a divisor of 0.
  auto put = [&grid](int row, bool when, const std::string& text) {
    if (when) grid.Cell(row, 1) = text;
  };
  const int starts = line.GS;
  const int quality = p.QualityStarts[2];
  put(0, starts != 0, std::to_string(starts));
  put(1, quality != 0, std::to_string(quality));
  put(2, starts != 0, PercentCell(quality, starts));
  put(3, line.SvOpp != 0, std::to_string(line.SvOpp));
  put(4, line.SvOpp != 0, std::to_string(line.Sv));
  // A record with more saves than chances to save is mended in the loaded
  // side; the roster's save of the team writes it.
  if (line.SvOpp < line.Sv) line.SvOpp = line.Sv;
  // Uses the chances as raised just above, so the saves cannot outnumber them here.
  put(5, line.SvOpp != 0, PercentCell(line.Sv, line.SvOpp));
  // 25 chances with 20 saves make 5 blown saves.
  put(6, line.SvOpp != 0 && line.SvOpp >= line.Sv, std::to_string(line.SvOpp - line.Sv));
  put(7, line.Hold != 0, std::to_string(line.Hold));
  put(8, line.GIDPInduced != 0, std::to_string(line.GIDPInduced));
  const bool local = !RemoteSide();
  const int inherited = p2.InheritedRunners[2];
  const int scored = p2.InheritedRunnersScored[2];
  put(9, local && inherited > 0, std::to_string(inherited));
  put(10, local && inherited > 0, std::to_string(scored));
  put(11, local && inherited > 0, PercentCell(scored, inherited));
  const int pitches = p2.Pitches;
  const int balls = p2.Strikes;  // the counter beside the pitches keeps the balls
  // Pitches, games and outs must all be above zero, since the four rows below divide by them.
  const bool pitched = local && pitches > 0 && line.G != 0 && line.Outs > 0;
  put(12, pitched, std::to_string(pitches));
  // 100 pitches with 36 balls leave 64 strikes, a share of 64 percent.
  put(13, pitched, PercentCell(pitches - balls, pitches));
  put(14, pitched, RateCell(pitches, line.G, "##0.0"));
  // Three outs make an inning: 300 pitches over 60 outs are 900 / 60 = 15.0 an inning.
  put(15, pitched, RateCell(3.0 * pitches, line.Outs, "##0.0"));
  put(16, local && p2.DecisionStreak > 0, std::to_string(p2.DecisionStreak));
  put(17, local && p2.LongWinStreak > 0, std::to_string(p2.LongWinStreak));
  const int supportOuts = p2.RunSupportOuts[2];
  // Runs per nine innings: 50 runs over 270 outs are 450 / 90 = 5.00.
  put(18, local && supportOuts > 0, RateCell(9.0 * p2.RunSupportRuns[2], supportOuts / 3.0, "#####0.00"));
  const int stolen = p.StolenVsPitcher[2];
  const int caught = p.CaughtStealingVsPitcher[2];
  put(19, stolen != 0, std::to_string(stolen));
  put(20, caught > 0, std::to_string(caught));
  // 6 stolen and 2 caught are 6 of 8 attempts, or 75 percent.
  put(21, stolen + caught > 0, PercentCell(stolen, stolen + caught));
  put(22, line.Pickoffs != 0, std::to_string(line.Pickoffs));
}

}  // namespace zephra::teams
