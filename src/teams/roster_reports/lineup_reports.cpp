/*
 * Turns the schedule, the daily lineups and the player records into report text, item by item
 * through ReportLines. The daily lineup and scheduled starts reports walk the league schedule and
 * ask the store for the slot and the position at each spot of a game. The saved lineup and replay
 * reports read the players' own records instead. Sorted lists come from counting down through the
 * possible values and scanning the slots for each, so equal counts stay in slot order. The
 * functions return lines and leave writing them to the caller.
 */
#include "teams/roster_reports/lineup_reports.h"

#include <array>

#include "narration/state.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/state.h"
#include "teams/roster_reports/report_lines.h"

namespace zephra::teams {

namespace {

// Spot 10 is the pitcher's: the daily lineups print "P" there whatever its mark.
constexpr int kSpots = 10;
// Position 10 is the designated hitter, whose replay starts are kept apart from the fielding
// lines.
constexpr int kPositions = 10;
// Counts of 82 or more come first in the starts lists, then 81 down to 1.
constexpr int kHighStarts = 82;
// The player list counts down from here, so a larger total is not listed.
constexpr int kMostListedTotal = 180;

// A position outside the name table gives empty text instead of an index out of range.
std::string Abbreviation(int position) {
  const auto& names = narration::Names().PositionAbbreviations;
  return names.Contains(position) ? names[position] : "";
}

bool IsTeamSlot(int side, int slot, int team) { return store::Sides().SidePlayers(side, slot).Team == team; }

// A stored value other than 2 counts as the day's first game, so the lineup lookups get 1 or 2 and
// nothing else.
int GameOfDay(const store::ScheduleRecord& game) { return game.GameOfDay == 2 ? 2 : 1; }

// The date check also protects the callers, which use the month as an index and pass both numbers
// to the lineup lookups. It tests plain ranges, not the length of the month.
bool Plays(const store::ScheduleRecord& game, int team) {
  return (game.VisitorTeam == team || game.HomeTeam == team) && game.Month >= 1 && game.Month <= 12 &&
         game.Day >= 1 && game.Day <= 31;
}

// Scheduled starts: (slot, position 1..10) over the team's games.
using StartTable = std::array<std::array<int, kPositions + 1>, store::kRosterSlots + 1>;

// Both lookups must get the same date, spot and game number, or a slot would be paired with
// another spot's position. Empty spots, marks outside 1..10 and slots whose player belongs to
// another team are not counted. Index 0 of both dimensions stays unused, so slot and position
// index the table directly.
StartTable TallyScheduledStartsByPosition(int side, int team) {
  StartTable starts{};
  store::LeagueTables& league = store::League();
  for (int g = 1; g <= league.ScheduleCount; ++g) {
    const store::ScheduleRecord& game = league.Schedule[g];
    if (!Plays(game, team)) continue;
    for (int spot = 1; spot <= kSpots; ++spot) {
      const int slot = store::DailyLineupSlot(store::Managers(team), store::TeamLineups(team), game.Month, game.Day,
                                              spot, GameOfDay(game));
      const int position = store::DailyLineupMark(store::Managers(team), store::TeamLineups(team), game.Month,
                                                  game.Day, spot, GameOfDay(game));
      if (slot >= 1 && slot <= store::kRosterSlots && position >= 1 && position <= kPositions &&
          IsTeamSlot(side, slot, team)) {
        ++starts[static_cast<std::size_t>(slot)][static_cast<std::size_t>(position)];
      }
    }
  }
  return starts;
}

// Visits counts from 82-or-more down to 1, calling visit(count) with 0 for
// the first group.
template <class Visit>
void ByStarts(Visit visit) {
  visit(0);
  for (int count = kHighStarts - 1; count >= 1; --count) visit(count);
}

// With 95 and 82 starts both players fall into group 0 and keep slot order; one with 81 follows in
// the next group.
bool InGroup(int starts, int count) { return count == 0 ? starts >= kHighStarts : starts == count; }

// Prints five lineups side by side, starting with lineup `first`. The tab after each cell sets
// where the next begins: cell 1 at position 1, cell 2 at 20, cell 3 at 40. A cell that runs past
// its tab pushes the rest onto a new line.
void SavedLineupBlock(ReportLines& report, int side, int team, int first, const char* heading) {
  for (int k = 1; k <= 5; ++k) {
    report.Put(std::string(heading) + std::to_string(k));
    report.Tab(20 * k);
  }
  report.EndLine();
  for (int spot = 1; spot <= 9; ++spot) {
    for (int k = 1; k <= 5; ++k) {
      // With `first` 6 and k 3 this is saved lineup 8, printed under "vs Right 3".
      const int lineup = first + k - 1;
      report.Put(std::to_string(spot) + " ");
      // The scan does not stop at the first match, so two players stored at the same spot both
      // appear in the cell.
      for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
        const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
        if (p.Team != team || p.SavedLineupSpot[lineup] != spot) continue;
        report.Put(p.LastName.Str() + " ");
        const int position = p.SavedLineupPosition[lineup];
        if (position >= 1 && position <= 10) report.Put(Abbreviation(position));
      }
      report.Tab(20 * k);
    }
    report.EndLine();
  }
}

}  // namespace

std::vector<std::string> SavedLineupsReport(int side, int team) {
  ReportLines report;
  report.Line(store::Teams(team).City.Str() + " Saved Lineups");
  report.EndLine();
  SavedLineupBlock(report, side, team, 1, "vs Left ");
  report.EndLine();
  SavedLineupBlock(report, side, team, 6, "vs Right ");
  return report.Lines();
}

std::vector<std::string> DailyLineupsReport(int side, int team) {
  ReportLines report;
  report.Line(store::Teams(team).City.Str() + " Daily Lineups");
  const auto& months = narration::Names().MonthAbbreviations;
  store::LeagueTables& league = store::League();
  for (int g = 1; g <= league.ScheduleCount; ++g) {
    const store::ScheduleRecord& game = league.Schedule[g];
    if (!Plays(game, team)) continue;
    // The day is set in two characters and the whole cut to six, so "May  3" and "May 13" take the
    // same room and the opponent lines up.
    std::string date = months[game.Month] + " " + RightIn(std::to_string(game.Day), 2);
    report.Put(date.substr(0, 6) + " ");
    const bool visitor = game.VisitorTeam == team;
    const int opponent = visitor ? game.HomeTeam : game.VisitorTeam;
    // Three blanks stand in for an opponent that is no team number, which keeps Teams from being
    // indexed with it.
    const std::string abbreviation =
        store::IsTeamNumber(opponent) ? std::string(store::Teams(opponent).Abbreviation.Raw()) : "   ";
    report.Put((visitor ? "@" : " ") + abbreviation + " ");
    for (int spot = 1; spot <= kSpots; ++spot) {
      const int slot = store::DailyLineupSlot(store::Managers(team), store::TeamLineups(team), game.Month, game.Day,
                                              spot, GameOfDay(game));
      // An empty spot is skipped before the tab; the next filled spot tabs to its own column, so
      // the gap stays visible.
      if (slot < 1 || slot > store::kRosterSlots) continue;
      const int position = store::DailyLineupMark(store::Managers(team), store::TeamLineups(team), game.Month,
                                                  game.Day, spot, GameOfDay(game));
      // Spot 1 starts at position 16, spot 2 at 30. Cutting the cell to 13 characters leaves one
      // blank before the next, so the tab does not break the line.
      report.Tab(14 * spot + 2);
      const std::string cell = RightIn(spot == kSpots ? "P" : Abbreviation(position), 2) + " " +
                               store::Sides().SidePlayers(side, slot).ShortName.Str();
      report.Put(cell.substr(0, 13));
    }
    report.EndLine();
  }
  return report.Lines();
}

// Positions 1..9 each get one line with the most frequent starters first, as in "Smith 60,Jones 12
// TOTAL: 72". The player list below it reuses the same tally.
std::vector<std::string> ScheduledStartsReport(int side, int team) {
  const StartTable starts = TallyScheduledStartsByPosition(side, team);
  ReportLines report;
  report.Line(store::Teams(team).City.Str() + " Scheduled Daily Starts By Position");
  for (int position = 1; position <= 9; ++position) {
    std::string line = RightIn(Abbreviation(position), 2) + " ";
    int total = 0;
    std::string list;
    ByStarts([&](int count) {
      for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
        const int n = starts[static_cast<std::size_t>(slot)][static_cast<std::size_t>(position)];
        if (!InGroup(n, count)) continue;
        list += store::Sides().SidePlayers(side, slot).ShortName.Str() + " " + std::to_string(n) + ",";
        total += n;
      }
    });
    // Each entry ends with a comma, so the last one is dropped; a position without starters has
    // none to drop.
    if (!list.empty()) list.pop_back();
    report.Line(line + list + "  TOTAL: " + std::to_string(total));
  }
  report.EndLine();
  report.Line("Scheduled Daily Starts By Player");
  for (int total = kMostListedTotal; total >= 1; --total) {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      const auto& row = starts[static_cast<std::size_t>(slot)];
      int sum = 0;
      // The total includes position 10, although the details after it cover 1..9, so the details
      // can add up to less.
      for (int position = 1; position <= kPositions; ++position) sum += row[static_cast<std::size_t>(position)];
      if (sum != total) continue;
      std::string name(store::Sides().SidePlayers(side, slot).ShortName.Raw());
      std::string line = name + " " + RightIn(std::to_string(total), 3) + "  ";
      ByStarts([&](int count) {
        for (int position = 1; position <= 9; ++position) {
          const int n = row[static_cast<std::size_t>(position)];
          if (InGroup(n, count)) line += Abbreviation(position) + "-" + std::to_string(n) + ",";
        }
      });
      // Drops the last comma. A player with starts at position 10 alone has no details, and his
      // line loses a trailing blank instead.
      line.pop_back();
      report.Line(line);
    }
  }
  return report.Lines();
}

std::vector<std::string> ReplayStartsReport(int side, int team) {
  ReportLines report;
  report.Line(store::Teams(team).City.Str() + " Starts By Position");
  report.EndLine();
  const auto& names = narration::Names().PositionNames;
  for (int position = 1; position <= kPositions; ++position) {
    report.Line("    " + (names.Contains(position) ? names[position] : std::string()));
    // Counts from 254 down to 1 are listed; players without a start at the position do not appear.
    for (int count = 254; count >= 1; --count) {
      for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
        const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
        // Records numbered `team` + 100 are listed with the team's own here, unlike in the other
        // reports.
        if (p.Team != team && p.Team != team + 100) continue;
        const int n = position <= 9 ? p.Fielding(position, 2).GS : store::Sides().SidePlayers2(side, slot).DHStarts[2];
        if (n == count) report.Line(RightIn(std::to_string(count), 3) + " " + p.FirstName.Str() + " " + p.LastName.Str());
      }
    }
    report.EndLine();
  }
  return report.Lines();
}

}  // namespace zephra::teams
