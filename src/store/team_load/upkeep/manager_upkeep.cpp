/*
 * Keeps two things in a team's manager record up to date: the pinch-run tendency and the current
 * date. The tendency comes from the real steals of the side's players and is saved at once. The
 * date comes from the schedule or the played games and changes only the records in memory.
 */
#include "store/team_load/upkeep/manager_upkeep.h"

#include <algorithm>

#include "store/team_load/upkeep/availability_dates.h"
#include "store/basics/numbers.h"
#include "store/team_load/played_games_cache.h"
#include "store/state/state.h"
#include "store/league/teams/team_files.h"
#include "store/team_load/team_load_steps.h"

namespace zephra::store {

namespace {

// A day past the end of its month becomes day 1 of the next month.
SeasonDay RolledForward(int key) {
  // Key 431 splits into 4/31 and becomes 5/1. Key 0 gives month 0, which is left alone for the
  // caller to reject.
  SeasonDay date{key / 100, key % 100};
  if (date.Month >= 1 && date.Month <= 12 && date.Day > DaysInMonth(date.Month)) {
    ++date.Month;
    date.Day = 1;
  }
  return date;
}

void SetTeamDate(ManagerRecord& manager, SeasonDay date) {
  manager.CurrentMonth = ClampToByte(date.Month);
  manager.CurrentDay = ClampToByte(date.Day);
}

bool Plays(const ScheduleRecord& game, int team) { return game.VisitorTeam == team || game.HomeTeam == team; }

}  // namespace

void SetPinchRunTendency(const std::filesystem::path& folder) {
  const int team = Cursor().CurrentTeam;
  ManagerRecord& manager = Managers(team);
  manager.PinchRunStamp = 99;
  manager.Tendencies[9] = 2;
  int steals = 0;
  bool specialist = false;
  ForEachTeamPlayer([&](PlayerRecord& player) {
    const BattingExtraLine& real = player.BattingExtra[1];
    steals += real.SB + real.CS;
    // Finds a runner who steals but hardly bats: 30 steals with 12 at-bats count, and so do 11
    // steals with 9.
    if (real.SB > 10 && (player.SeasonBatting.AB < 10 || player.SeasonBatting.AB < real.SB)) specialist = true;
  });
  // The later test wins, so a specialist gives 4 even when the team has 200 steal attempts.
  if (steals >= 200) manager.Tendencies[9] = 3;
  if (specialist) manager.Tendencies[9] = 4;
  SaveManagerRecords(team, folder);
}

void UpdateManagerSeasonDate(const std::filesystem::path& folder) {
  const int teamNumber = Cursor().CurrentTeam;
  const TeamRecord& team = Teams(teamNumber);
  ManagerRecord& manager = Managers(teamNumber);
  LeagueTables& league = League();
  const bool played = team.Wins + team.Losses > 0;
  if (manager.ManagerSeason != team.Season) {
    manager.ManagerSeason = team.Season;
    if (!played) SetTeamDate(manager, {4, 1});
    int earliest = 0;
    for (int g = 1; g <= league.ScheduleCount; ++g) {
      const ScheduleRecord& game = league.Schedule[g];
      const int key = game.Month * 100 + game.Day;
      if (Plays(game, teamNumber) && (earliest == 0 || key < earliest)) earliest = key;
    }
    // With no scheduled game the key is 0, the range check fails, and the date the manager already
    // has stays.
    const SeasonDay first = RolledForward(earliest);
    if (first.Month >= 1 && first.Month <= 12 && first.Day >= 1 && first.Day <= 31) SetTeamDate(manager, first);
  }
  if (!played) return;
  std::vector<GameScoreRecord> other;
  int latest = 0;
  for (const GameScoreRecord& score : PlayedGamesOf(folder, other)) {
    if (Plays(score.Game, teamNumber)) latest = std::max(latest, score.Game.Month * 100 + score.Game.Day);
  }
  if (latest == 0) return;
  // Adding 1 to the key may pass the month's end: 930 gives 931, which rolls to 10/1.
  SeasonDay next = RolledForward(latest + 1);
  // The day after December 31 starts the calendar again.
  if (next.Month > 12) next = {1, 1};
  SetTeamDate(manager, next);
  league.SelectedMonth = next.Month;
  league.SelectedDay = next.Day;
}

}  // namespace zephra::store
