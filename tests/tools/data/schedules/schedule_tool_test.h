#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "loading/team_load.h"
#include "store/league/teams/team_files.h"
#include "store/records/league/schedule_record.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "teams/daily/daily_store.h"
#include "tools/data/kit/club_walk.h"
#include "tools/data/kit/input_folders.h"

// The demo league opened for the schedule and lineup tools, its clubs
// renamed where a case needs given codes and cities, and the input files
// written as the outside data sets would hold them.
namespace zephra::tools::data::test_support {

class ScheduleToolTest : public zephra::test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    zephra::test::OpenShippedDemoLeague(drive_);
    clubs_ = InLeagueClubs();
  }

  // The n-th in-league club (from 0).
  int Club(std::size_t n) const { return clubs_.at(n); }

  // Gives a club an abbreviation and a city, in memory and in its file.
  static void Name(int team, const std::string& abbreviation, const std::string& city = {}) {
    store::Teams(team).Abbreviation.Set(abbreviation);
    if (!city.empty()) store::Teams(team).City.Set(city);
    store::WriteTeamRecord(team);
  }

  // The season of every club.
  void SetSeason(int season) {
    for (const int team : clubs_) {
      store::Teams(team).Season = static_cast<std::int16_t>(season);
      store::WriteTeamRecord(team);
    }
  }

  static void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  // The records of a schedule file of the league folder.
  static std::vector<store::ScheduleRecord> ScheduleFile(const std::string& name) {
    const store::RecordFile file(store::Folders().LeagueFolder / name, store::kScheduleRecordLength);
    std::vector<store::ScheduleRecord> games;
    file.ReadAll(file.CountRecordsWhole(), games);
    return games;
  }
  static std::vector<store::ScheduleRecord> LeagueScheduleFile() {
    return ScheduleFile(store::League().ScheduleFileName);
  }

  // The text of the last message or question shown.
  std::string LastShown() const { return talk_.Said.empty() ? std::string() : talk_.Said.back().Text; }

  // Puts games into the league's schedule file.
  static void SetSchedule(const std::vector<store::ScheduleRecord>& games) {
    store::RecordFile(store::Folders().LeagueFolder / store::League().ScheduleFileName, store::kScheduleRecordLength)
        .RewriteAll<store::ScheduleRecord>(games);
  }

  static store::ScheduleRecord Game(int visitor, int home, int month, int day, const char* letter = "N") {
    store::ScheduleRecord game;
    game.VisitorTeam = static_cast<std::uint8_t>(visitor);
    game.HomeTeam = static_cast<std::uint8_t>(home);
    game.Month = static_cast<std::uint8_t>(month);
    game.Day = static_cast<std::uint8_t>(day);
    game.Status.Set("U");
    game.ManagerType[1].Set("C");
    game.ManagerType[2].Set("C");
    game.DayNightLetter.Set(letter);
    game.GameOfDay = 1;
    return game;
  }

  // The first `count` roster slots holding players of the club.
  static std::vector<int> PlayerSlots(int team, std::size_t count) {
    std::vector<int> slots;
    for (int slot = 1; slot <= 100 && slots.size() < count; ++slot) {
      const int number = store::Teams(team).Roster[slot];
      if (number > 0 && store::ReadPlayer(number).Team == team) slots.push_back(slot);
    }
    return slots;
  }

  // Names the club's player at `slot`, with `games` at `position` (1..9)
  // and none elsewhere.
  static void NamePlayer(int team, int slot, const std::string& first, const std::string& last, int position = 0,
                         int games = 0) {
    const int number = store::Teams(team).Roster[slot];
    store::PlayerRecord p = store::ReadPlayer(number);
    p.FirstName.Set(first);
    p.LastName.Set(last);
    for (int at = 1; at <= 9; ++at) p.Fielding(at, 1).G = static_cast<std::uint8_t>(at == position ? games : 0);
    store::WritePlayer(number, p);
  }

  // Entry `spot` of the club's daily lineup as its saved manager records hold it.
  static teams::DailyEntry SavedEntry(int team, int month, int day, int spot, int game) {
    zephra::test::LoadTeamIntoSide(1, team);
    return teams::ReadDailyEntry(team, month, day, spot, game);
  }

  // An entry put into the club's saved lineups.
  static void SaveEntry(int team, int month, int day, int spot, int game, teams::DailyEntry entry);

  std::vector<int> clubs_;
};

inline void ScheduleToolTest::SaveEntry(int team, int month, int day, int spot, int game, teams::DailyEntry entry) {
  zephra::test::LoadTeamIntoSide(1, team);
  teams::WriteDailyEntry(team, month, day, spot, game, entry);
  loading::SaveTeam(1);
}

}  // namespace zephra::tools::data::test_support
