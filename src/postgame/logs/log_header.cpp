/*
 * Writes the heading shared by the play logs, which is the date followed by a line score with a
 * row for each side, and builds the club labels used in it. The column numbers and the runs go
 * through the same cell function, which is what keeps them under one another.
 */
#include "postgame/logs/log_header.h"

#include <cctype>

#include "game/run_flags.h"
#include "game/state.h"
#include "narration/state.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"

namespace zephra::postgame {

namespace {

// An inning's column: 2 characters to the 9th, 3 after, and two blanks
// more after every third inning.
std::string InningCell(int inning, std::string_view text) {
  // The 9th gives " 9" and two blanks, the 12th " 12" and two blanks; the wider gap stops after
  // the 36th.
  std::string cell = RightAligned(text, inning <= 9 ? 2 : 3);
  if (inning % 3 == 0 && inning <= 36) cell += "  ";
  return cell;
}

// Pads a single digit to two places; negative numbers and those from 10 up are left as they are.
std::string Total(int value) { return value >= 0 && value <= 9 ? " " + std::to_string(value) : std::to_string(value); }

std::string DateText() {
  const game::GameState& g = game::Game();
  int month = g.CurrentMonth;
  int day = g.CurrentDay;
  const int game = g.CurrentScheduleGame;
  // In automatic play the date comes from the schedule, provided the game number is a valid index;
  // otherwise the current date stands.
  if (game::Run().AutoPlayActive && game >= 1 && game <= store::kScheduleCapacity) {
    month = store::League().Schedule[game].Month;
    day = store::League().Schedule[game].Day;
  }
  const auto& months = narration::Names().MonthAbbreviations;
  const std::string name = months.Contains(month) ? months[month] : std::string();
  const int year = g.Records.CurrentYear;
  // A negative year gets no blank, as its minus sign takes that place.
  return name + " " + std::to_string(day) + "," + (year >= 0 ? " " : "") + std::to_string(year);
}

}  // namespace

std::string ClubLabel(int side) {
  const int team = store::Sides().SideTeam[side];
  if (!store::IsTeamNumber(team)) return "";
  const store::TeamRecord& t = store::Teams(team);
  const std::string city = t.City.Str();
  const int year = t.Season;
  // The test for an empty city comes first because front() needs a character. The cast keeps
  // isdigit within the range it accepts.
  if (city.empty() || std::isdigit(static_cast<unsigned char>(city.front())) == 0) {
    return std::to_string(year) + " " + city;
  }
  if (store::Val(city) >= 100) return city;
  // A city beginning with "75" and a season of 1975 gives "1975"; seasons up to 1799 add nothing.
  const char* century = year >= 2000 ? "20" : year > 1899 ? "19" : year > 1799 ? "18" : "";
  return century + city;
}

void WriteLogHeader(ReportText& out) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int innings = std::max(c.Inning, 0);
  out.Put(DateText());
  out.Tab(23);
  for (int inning = 1; inning <= innings; ++inning) out.Put(InningCell(inning, std::to_string(inning)));
  out.Line("    R  H  E");
  const bool homeAhead = c.TeamRuns[2] > c.TeamRuns[1];
  for (int side = 1; side <= 2; ++side) {
    out.Put(ClubLabel(side));
    out.Tab(23);
    for (int inning = 1; inning <= innings; ++inning) {
      const int runs = c.InningRuns(side, game::LineScoreColumn(inning));
      // With side 2 ahead, a last inning without runs is shown as a dash, since it had no need to
      // bat. If it scored there, the runs are shown.
      const bool unplayed = side == 2 && inning == innings && homeAhead && runs == 0;
      out.Put(InningCell(inning, unplayed ? std::string(" -") : std::to_string(runs)));
    }
    out.Line("   " + Total(c.TeamRuns[side]) + "  " + Total(c.TeamHits[side]) + "  " + Total(c.TeamErrors[side]));
  }
  NoteWinningPitcherSide();
}

void NoteWinningPitcherSide() {
  game::GameState& g = game::Game();
  g.Record.WinningPitcherSide = g.Counts.TeamRuns[2] > g.Counts.TeamRuns[1] ? 2 : 1;
}

}  // namespace zephra::postgame
