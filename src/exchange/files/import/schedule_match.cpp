/*
 * Decides which schedule entry an imported box score fills, or refuses the game with a message.
 * MatchSchedule first tests the entry the box itself names; if that one fails, TwinEntry looks for
 * an open entry with the box's date and teams, so a refusal stands only when both steps fail. The
 * loaded league tables are read and never changed here, and no entry is marked as played.
 */
#include "exchange/files/import/schedule_match.h"

#include "narration/vocabulary/word_lists.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"

namespace zephra::exchange::files {

namespace {

// Months count from 1 and the name table from 0, so month 4 reads index 3; a month outside 1 to 12
// gives an empty name.
std::string MonthName(int month) {
  return month >= 1 && month <= 12 ? std::string(narration::kMonthNames[static_cast<std::size_t>(month - 1)]) : "";
}

std::string City(int team) { return store::IsTeamNumber(team) ? store::Teams(team).City.Str() : std::string(); }

std::string DateText(int month, int day) { return MonthName(month) + " " + std::to_string(day); }

std::string TeamsDiffer(const postgame::BoxScoreRecord& box, const store::ScheduleRecord& entry, int n) {
  const postgame::BoxHeader& h = box.Header;
  const bool played = store::HasStatus(entry, 'P');
  // Runs follow the city only for a played entry, as in "Boston 4"; an unplayed entry shows the
  // city alone.
  const auto side = [&](int team, int runs) { return City(team) + (played ? " " + std::to_string(runs) : ""); };
  return "Teams for the game to be imported do not match the schedule!\rGame ID: " + std::to_string(n) +
         "\rSchedule:" + DateText(entry.Month, entry.Day) + ", " + side(entry.VisitorTeam, entry.Runs[1]) + " @ " +
         side(entry.HomeTeam, entry.Runs[2]) + "\r\rImport: " + DateText(h.Month, h.Day) + ", " +
         City(h.SideTeam[1]) + " @ " + City(h.SideTeam[2]);
}

// The last unplayed entry of the box's date and teams; 0 when none.
int TwinEntry(const postgame::BoxScoreRecord& box) {
  const store::LeagueTables& league = store::League();
  const postgame::BoxHeader& h = box.Header;
  // Counting down makes the later game of a doubleheader win: with entries 40 and 41 both open the
  // result is 41, and once 41 is played it is 40.
  for (int n = league.ScheduleCount; n >= 1; --n) {
    const store::ScheduleRecord& e = league.Schedule[n];
    if (store::HasStatus(e, 'P')) continue;
    if (e.Month == h.Month && e.Day == h.Day && e.VisitorTeam == h.SideTeam[1] && e.HomeTeam == h.SideTeam[2]) {
      return n;
    }
  }
  return 0;
}

}  // namespace

std::string AlreadyPlayedText(const postgame::BoxScoreRecord& box, const store::ScheduleRecord& entry) {
  const postgame::BoxHeader& h = box.Header;
  return "Game Already Played: " + DateText(h.Month, h.Day) + ", " + City(h.SideTeam[1]) + " @ " +
         City(h.SideTeam[2]) + "\rGame Results: " + DateText(entry.Month, entry.Day) + ", " +
         City(entry.VisitorTeam) + " " + std::to_string(entry.Runs[1]) + " " + City(entry.HomeTeam) + " " +
         std::to_string(entry.Runs[2]);
}

ScheduleMatch MatchSchedule(const postgame::BoxScoreRecord& box) {
  ScheduleMatch match;
  const store::LeagueTables& league = store::League();
  const int n = box.Header.ScheduleGame;
  // A box without a schedule number is accepted with entry 0 before any search, so it takes no
  // open entry even if one would fit.
  if (n <= 0) return match;
  match.ScheduleGame = n;
  if (n > league.ScheduleCount) {
    match.Accepted = false;
    match.Refusal = "Teams for the game to be imported do not match the schedule!\rGame ID: " + std::to_string(n);
  } else {
    const store::ScheduleRecord& entry = league.Schedule[n];
    if (store::HasStatus(entry, 'P')) {
      match.Accepted = false;
      match.Refusal = AlreadyPlayedText(box, entry);
    }
    // Tested even after the played check, so for an entry that fails both the message about the
    // teams replaces the one about the played game. The date is not compared here.
    if (entry.VisitorTeam != box.Header.SideTeam[1] || entry.HomeTeam != box.Header.SideTeam[2]) {
      match.Accepted = false;
      match.Refusal = TeamsDiffer(box, entry, n);
    }
  }
  if (match.Accepted) return match;
  // Without a twin, ScheduleGame still holds the refused number, so Accepted has to be read first.
  if (const int twin = TwinEntry(box); twin > 0) {
    match.Accepted = true;
    match.ScheduleGame = twin;
    match.Refusal.clear();
  }
  return match;
}

}  // namespace zephra::exchange::files
