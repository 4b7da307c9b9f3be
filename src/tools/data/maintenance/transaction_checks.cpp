/*
 * Loads the clubs one after another into side 1 and weighs their players' availability dates, once
 * by counting who is available on the dates from April to August and once by setting a player's
 * dates against his games. The first check steers the roster count through the league tables'
 * selected month and day, so a date must be selected, reset and counted before its counts are
 * read. Both checks gather their findings as lines, write them joined into one text file and
 * return the same lines.
 */
#include "tools/data/maintenance/transaction_checks.h"

#include <array>
#include <cstdlib>
#include <filesystem>

#include "manager/roster_counts.h"
#include "manager/state.h"
#include "narration/vocabulary/word_lists.h"
#include "platform/talk.h"
#include "platform/text_helpers.h"
#include "store/basics/line_writer.h"
#include "store/basics/numbers.h"
#include "store/files/file_names.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/league_teams.h"
#include "store/records/players/player_record.h"
#include "store/setup/active_league_scope.h"
#include "store/setup/folders_state.h"
#include "store/state/game_facts.h"
#include "store/state/sides.h"
#include "teams/daily/daily_store.h"
#include "teams/daily/roster_date.h"
#include "tools/data/kit/club_walk.h"
#include "tools/data/kit/tool_progress.h"

namespace zephra::tools::data {

namespace {

using store::PlayerRecord;

constexpr int kSide = 1;
// A date passes with up to 25 available, or with 26 when the club has two unplayed games on it.
constexpr int kMostAvailable = 25;
constexpr std::array<int, 9> kLastDay = {0, 0, 0, 0, 30, 31, 30, 31, 31};  // by month, April..August

bool Unplayed(const store::ScheduleRecord& s) { return s.Status.Str() == "N" || s.Status.Str() == "U"; }

bool PlaysIn(const store::ScheduleRecord& s, int team) { return s.VisitorTeam == team || s.HomeTeam == team; }

// Games are numbered from 1 up to and including ScheduleCount. The first match ends the search; an
// empty schedule gives false, and CheckTransactions then passes over the club.
bool HasUnplayedGame(int team) {
  const store::LeagueTables& league = store::League();
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    if (PlaysIn(league.Schedule[n], team) && Unplayed(league.Schedule[n])) return true;
  }
  return false;
}

// Counts to the end instead of stopping at a match, because CheckTransactions needs to tell
// exactly two games on a date from one.
int UnplayedGamesOn(int team, int month, int day) {
  const store::LeagueTables& league = store::League();
  int games = 0;
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    const store::ScheduleRecord& s = league.Schedule[n];
    if (PlaysIn(s, team) && Unplayed(s) && s.Month == month && s.Day == day) ++games;
  }
  return games;
}

// Searches the ten spots of the club's stored daily entry for the date. DateLine leaves out a
// player found here, so it names only men outside that lineup.
bool InLineup(int team, int month, int day, int slot) {
  for (int spot = 1; spot <= 10; ++spot) {
    if (teams::ReadDailyEntry(team, month, day, spot, 1).Slot == slot) return true;
  }
  return false;
}

// The distance itself is excluded: with 3, the dates May 8 to 12 are near May 10.
bool Near(int month, int day, int dateMonth, int dateDay, int distance) {
  return dateMonth == month && std::abs(dateDay - day) < distance;
}

// The ends of the availability count within two days, the ends of an inactive spell within one. An
// unused spell needs no test of its own, since its month 0 equals no month that is checked.
bool DatesNear(const PlayerRecord& p, int month, int day) {
  if (Near(month, day, p.AvailableFromMonth, p.AvailableFromDay, 3) ||
      Near(month, day, p.AvailableToMonth, p.AvailableToDay, 3)) {
    return true;
  }
  for (int k = 1; k <= 5; ++k) {
    if (Near(month, day, p.InactiveFromMonth[k], p.InactiveFromDay[k], 2) ||
        Near(month, day, p.InactiveToMonth[k], p.InactiveToDay[k], 2)) {
      return true;
    }
  }
  return false;
}

// False only for January 1 to December 31 with all five inactive spells at zero.
bool LimitedDates(const PlayerRecord& p) {
  if (p.AvailableFromMonth != 1 || p.AvailableFromDay != 1 || p.AvailableToMonth != 12 || p.AvailableToDay != 31) {
    return true;
  }
  for (int k = 1; k <= 5; ++k) {
    if (p.InactiveFromMonth[k] != 0 || p.InactiveFromDay[k] != 0 || p.InactiveToMonth[k] != 0 || p.InactiveToDay[k] != 0) {
      return true;
    }
  }
  return false;
}

// Makes the city exactly 15 characters, padding a short name and cutting a long one, so that what
// follows lines up.
std::string City(int team) {
  std::string city = store::Teams(team).City.Str();
  city.resize(15, ' ');
  return city;
}

// The date line of a club with too many available players.
std::string DateLine(int team, int month, int day) {
  // These are the counts the caller made last, so CountRosterByGroup must have run for this very
  // date.
  const manager::RosterCounts& counts = manager::Roster();
  store::LineWriter line;
  // The table starts at index 0, so April, month 4, takes entry 3.
  line.Write(narration::kMonthAbbreviations[static_cast<std::size_t>(month - 1)]);
  line.Write(store::Str(day));
  line.TabTo(7);
  line.Write(store::Str(counts.AvailablePlayerCount) + store::Str(counts.AvailablePitcherCount) + " " + "  ");
  std::string near;
  std::string batters;
  std::string pitchers;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!store::IsTeamPlayer(kSide, slot) || store::Sides().PlayerAvailability(kSide, slot) != 0 ||
        InLineup(team, month, day, slot)) {
      continue;
    }
    const PlayerRecord& p = store::Sides().SidePlayers(kSide, slot);
    const std::string last(platform::Trimmed(p.LastName.Str()));
    // A player can be named twice: in stars when one of his dates lies near this one, and again in
    // the batters' or pitchers' list when his dates are limited. One game pitched puts him with
    // the pitchers.
    if (DatesNear(p, month, day)) near += "*" + last + "* ";
    if (LimitedDates(p)) (p.Pitching[1].G == 0 ? batters : pitchers) += last + "  ";
  }
  line.Write(near + "  " + batters + " ---- " + pitchers);
  line.EndLine();
  return line.Lines().back();
}

// Three pitching games weigh as much as one batting game: 9 pitched and 8 batted give 3 + 8 = 11.
// With availability from April to July the span is 3, and 11 is under 15 with a span under 4, so
// he is flagged.
bool FishyDates(const PlayerRecord& p) {
  const double g = p.Pitching[1].G / 3.0 + p.BattingExtra[1].G;
  const int from = p.AvailableFromMonth;
  const int to = p.AvailableToMonth;
  const int span = to - from;
  bool flagged = (g < 15 && from < 3 && to > 7) || (g < 15 && from < 6 && to > 9) ||
                 (from < to && ((g < 10 && span < 3) || (g < 15 && span < 4) || (g < 20 && span < 5)));
  // Has to follow the tests above, as it overrules them: a recorded first inactive spell or a
  // start after July clears the flag.
  if (p.InactiveFromMonth[1] != 0 || from > 7) flagged = false;
  return flagged;
}

// The last line gets its line break too, and no lines give an empty text.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace

std::vector<std::string> CheckTransactions(const std::filesystem::path& folder, platform::Talk& talk) {
  store::LoadSchedule(folder);
  store::CurrentGameFacts().GameInProgress = false;
  std::vector<std::string> lines;
  int problemTeams = 0;
  store::LeagueTables& league = store::League();
  const int shownMonth = league.SelectedMonth;
  const int shownDay = league.SelectedDay;
  // The roster date's availability reads the played games of the active league.
  const store::ActiveLeagueScope active(folder);
  ForEachClubRead(folder, kSide, [&](int team, int) {
    // The button shows the club under way and keeps the last one's city.
    Progress().Show("TransactionsCheckCommand", store::Teams(team).City.Str());
    Progress().Yield();
    bool problems = false;
    // Leaves this club only; the walk goes on to the next.
    if (!HasUnplayedGame(team)) return;
    for (int month = 4; month <= 8; ++month) {
      for (int day = month == 4 ? 4 : 1; day <= kLastDay[static_cast<std::size_t>(month)]; ++day) {
        if (month == 7 && day >= 9 && day <= 12) continue;
        league.SelectedMonth = month;
        league.SelectedDay = day;
        // The reset and the recount must follow each change of date, or the count read below would
        // belong to an earlier one.
        teams::ResetDate();
        manager::CountRosterByGroup();
        int available = manager::Roster().AvailablePlayerCount;
        // With two games that day 26 is lowered to 25 and passes, while 27 is listed all the same.
        if (available == kMostAvailable + 1 && UnplayedGamesOn(team, month, day) == 2) available = kMostAvailable;
        if (available <= kMostAvailable) continue;
        // The city heads the club's dates once, at its first bad date, and the club is counted
        // there.
        if (!problems) {
          lines.push_back(City(team));
          ++problemTeams;
          problems = true;
        }
        lines.push_back(DateLine(team, month, day));
      }
    }
    // A rule of 61 dashes closes a club that had at least one line.
    if (problems) lines.emplace_back(61, '-');
  });
  // The roster screens' date comes back.
  league.SelectedMonth = shownMonth;
  league.SelectedDay = shownDay;
  store::WriteFileAtomically(store::Folders().ProgramFolder / "Transaction-Corrections.txt", Joined(lines));
  talk.Message(store::Str(problemTeams) + " Teams With Problems!");
  return lines;
}

std::vector<std::string> CheckDatesTestCommandRoutine(const std::filesystem::path& league, platform::Talk& talk) {
  std::vector<std::string> lines = {
      "Note: Look for players who played only a few games but are listed as available for the entire season.", ""};
  ForEachClubRead(league, kSide, [&lines](int team, int) {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (!store::IsTeamPlayer(kSide, slot)) continue;
      const PlayerRecord& p = store::Sides().SidePlayers(kSide, slot);
      const bool backwards = p.AvailableToMonth < p.AvailableFromMonth;
      // An end month before the start month is enough to list a player, and only he gets the
      // remark; one listed for his games alone appears with just city and name.
      if (!backwards && !FishyDates(p)) continue;
      lines.push_back(City(team) + " " + std::string(platform::Trimmed(p.FirstName.Str())) + " " +
                      std::string(platform::Trimmed(p.LastName.Str())) + "   " +
                      (backwards ? "Start\\End dates wrong!" : ""));
    }
  });
  store::WriteFileAtomically(league / "Possible-Transaction-Issues.txt", Joined(lines));
  talk.Message("Check Possible-Transaction-Issues.txt");
  return lines;
}

}  // namespace zephra::tools::data
