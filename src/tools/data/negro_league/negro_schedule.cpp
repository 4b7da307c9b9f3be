/*
 * Turns schedule rows from a file into games in the shared schedule table and writes that table
 * out as the league's schedule file. The header row is dropped on reading, so row 1 is the first
 * game, and the append relies on that. The season build and the schedule-only tool share the
 * append, which adds behind the games already there; the caller therefore decides beforehand
 * whether the table is loaded or emptied. Flipping home and visitors works on the stored schedule
 * alone.
 */
#include "tools/data/negro_league/negro_schedule.h"

#include <algorithm>

#include "platform/talk.h"
#include "platform/text_helpers.h"
#include "store/basics/numbers.h"
#include "store/files/file_names.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/club_manager_letters.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/league_teams.h"
#include "store/records/league/schedule_record.h"
#include "tools/data/kit/club_walk.h"
#include "tools/data/kit/tool_run.h"

namespace zephra::tools::data {

namespace {

constexpr int kFirstScheduleYear = 1900;
constexpr int kLastScheduleYear = 1950;
constexpr int kSecondGameCode = 5;

// A start past the end gives 0 instead of letting substr throw, so the date "7" gets day 0.
int TwoDigits(const std::string& text, std::size_t from) {
  return from < text.size() ? static_cast<int>(store::Val(text.substr(from, 2))) : 0;
}

// The in-league club whose abbreviation is the code, ignoring case; 0 for none.
int ClubOfCode(const std::vector<int>& clubs, std::string_view code) {
  int club = 0;
  const std::string_view wanted = platform::TrimmedText(code);
  // The walk does not stop at a match, so if two clubs share an abbreviation the later one in the
  // list is taken.
  for (const int team : clubs) {
    if (store::SameIgnoringCase(platform::TrimmedText(store::Teams(team).Abbreviation.Str()), wanted)) club = team;
  }
  return club;
}

// Team 1's season stands for the whole league, so the team table must hold that league before this
// is called.
int SeasonOfActiveLeague() { return store::Teams(1).Season; }

}  // namespace

ScheduleDate NegroScheduleDate(const std::string& date) {
  // A slash in second place means a one-digit month with the day right behind it, so "4/15" gives
  // 4 and 15; otherwise the month takes two characters and the day starts at index 3.
  if (date.size() >= 2 && date[1] == '/') return {static_cast<int>(store::Val(date.substr(0, 1))), TwoDigits(date, 2)};
  return {static_cast<int>(store::Val(date.substr(0, std::min<std::size_t>(2, date.size())))), TwoDigits(date, 3)};
}

NegroTable ReadNegroSchedule() {
  NegroTable schedule = NegroTable::Read(kNegroScheduleFile);
  schedule.DropFirstRow();
  return schedule;
}

void CheckNegroScheduleYears(const NegroTable& schedule) {
  for (int row = 1; row <= schedule.Rows(); ++row) {
    const std::string& season = schedule.Item(row, 1);
    const int year = static_cast<int>(store::Val(season.size() > 4 ? season.substr(season.size() - 4) : season));
    // A year of 0 passes, so a row without a season does not stop the tool.
    if (year != 0 && (year < kFirstScheduleYear || year > kLastScheduleYear)) {
      schedule.StopAt(row, "DX----" + store::Str(row) + "-" + schedule.Item(row, 2));
    }
  }
}

int AppendNegroSchedule(const NegroTable& schedule, int season) {
  store::LeagueTables& league = store::League();
  const std::vector<int> clubs = InLeagueClubs();
  int added = 0;
  for (int row = 1; row <= schedule.Rows(); row += 2) {
    if (schedule.Number(row, 1) != season) continue;
    // Tested before the increment below, so the last game that fits takes slot kScheduleCapacity
    // and no write lands past it.
    if (league.ScheduleCount >= store::kScheduleCapacity) schedule.StopAt(row, "The schedule is full");
    store::ScheduleRecord game;
    const ScheduleDate date = NegroScheduleDate(schedule.Item(row, 2));
    game.Month = static_cast<std::uint8_t>(store::ClampToByte(date.Month));
    game.Day = static_cast<std::uint8_t>(store::ClampToByte(date.Day));
    game.GameOfDay = schedule.Number(row, 3) == kSecondGameCode ? 2 : 1;
    game.HomeTeam = static_cast<std::uint8_t>(ClubOfCode(clubs, schedule.Item(row, 4)));
    game.VisitorTeam = static_cast<std::uint8_t>(ClubOfCode(clubs, schedule.Item(row, 6)));
    game.Status.Set("U");
    game.ManagerType[1].Set("C");
    game.ManagerType[2].Set("C");
    league.Schedule[++league.ScheduleCount] = game;
    ++added;
  }
  return added;
}

void SaveNegroSchedule(const std::filesystem::path& league) {
  // Emptying the file first leaves no records of a longer earlier schedule behind the new ones.
  store::WriteFileAtomically(league / store::League().ScheduleFileName, "");
  store::SaveScheduleRecord(league);
}

void ImportNegroScheduleOnly(const std::filesystem::path& league, platform::Talk& talk) {
  const int season = SeasonOfActiveLeague();
  // The question wears the stop sign: Yes rewrites the league's schedule.
  const std::string question = "Input" + store::Str(season) + " Schedule?";
  if (!talk.YesNoWith(platform::DialogIcon::Critical, question, question)) return;
  const NegroTable schedule = ReadNegroSchedule();
  // Loading first keeps the stored games: the append puts the new ones after them and the save
  // writes both.
  store::LoadSchedule(league);
  AppendNegroSchedule(schedule, season);
  SaveNegroSchedule(league);
}

void FlipNegroSchedule(const std::filesystem::path& folder, platform::Talk& talk) {
  store::LoadSchedule(folder);
  store::LeagueTables& league = store::League();
  store::RenumberKeepingManagerLetters([&league] {
    for (int game = 1; game <= league.ScheduleCount; ++game) {
      store::ScheduleRecord& g = league.Schedule[game];
      // Only the two team numbers change places, so running the tool a second time brings back the
      // first pairing.
      std::swap(g.VisitorTeam, g.HomeTeam);
    }
  });
  store::SaveScheduleRecord(folder);
  TellDone(talk, "DONE");
}

}  // namespace zephra::tools::data
