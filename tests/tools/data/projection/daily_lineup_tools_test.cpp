/*
 * Runs the daily lineup tools on the shipped demo league: the report of starts by position, the
 * two ways of clearing, and the creation of saved lineups. Setup picks one club and saves it with
 * a real record of 10-5. The tests change that club's records through the store, save them, call a
 * tool with the league folder, and then look at the report, the player record or the bytes of the
 * manager file.
 */
#include "tools/data/projection/daily_lineup_tools.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/teams/team_lineup_record.h"
#include "store/records/teams/manager_record.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"
#include "teams/daily/daily_store.h"

namespace zephra::tools::data {
namespace {

class DailyLineupToolsTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    test::OpenShippedDemoLeague(drive_);
    for (const int t : store::kTeamNumbers) {
      // Zero stands for no club found yet, so the first club in the league is kept and later ones
      // are passed over.
      if (store::Teams(t).InLeague == 1 && team_ == 0) team_ = t;
    }
    store::Teams(team_).RealWins = 10;
    store::Teams(team_).RealLosses = 5;
    store::WriteTeamRecord(team_);
  }

  // The nine position lines of the club's block in a report.
  std::vector<std::string> PositionLines(const std::vector<std::string>& report) const {
    const std::string city = store::Teams(team_).City.Str();
    // The slice below ends at i + 13, so this bound keeps its end iterator within the report.
    for (std::size_t i = 0; i + 12 < report.size(); ++i) {
      // The city may be padded with blanks, which the report leaves out, so they are cut off
      // before the comparison.
      if (report[i] == city.substr(0, city.find_last_not_of(' ') + 1)) {
        // Skips the city's line and two more, then takes ten lines: nine positions and the line
        // that closes them. With the city at index 20 these are 23 to 32.
        return std::vector<std::string>(report.begin() + static_cast<std::ptrdiff_t>(i) + 3,
                                        report.begin() + static_cast<std::ptrdiff_t>(i) + 13);
      }
    }
    // Nothing is returned for a club the report does not name, so callers assert the size before
    // they index.
    return {};
  }

  int team_ = 0;
};

TEST_F(DailyLineupToolsTest, AClubWithoutDailyLineupsHasNoStartsAnywhereAndIsMarkedWrong) {
  ClearDailys(LeagueFolder());
  const std::vector<std::string> lines = PositionLines(CheckDailyLineups(LeagueFolder()));
  ASSERT_EQ(lines.size(), 10u);
  const char* const positions[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(lines[static_cast<std::size_t>(i)], std::string(positions[i]) + " 0 * ");
  EXPECT_EQ(lines[9], "-------TOTAL GAMES WRONG---------------------------------------------");
}

// A pitcher listed at position 1 in the batting order and again at spot
// 10 makes two starts at position 1; the catcher one.
TEST_F(DailyLineupToolsTest, APitcherInTheOrderAndAtSpotTenMakesTwoStarts) {
  ClearDailys(LeagueFolder());
  // IsTeamPlayer(1, slot) below asks about side 1, so the club has to be loaded there first.
  test::LoadTeamIntoSide(1, team_);
  store::LoadSchedule();
  const store::LeagueTables& league = store::League();
  int game = 0;
  for (int n = 1; n <= league.ScheduleCount && game == 0; ++n) {
    const store::ScheduleRecord& s = league.Schedule[n];
    // The club may be visitor or home. Only a first game of the day will do, because the entries
    // are made under last index 1.
    if ((s.VisitorTeam == team_ || s.HomeTeam == team_) && teams::ScheduledGameOfDay(s.GameOfDay) == 1) game = n;
  }
  ASSERT_GT(game, 0);
  const store::ScheduleRecord& s = league.Schedule[game];
  std::vector<int> slots;
  // Two filled slots are enough, whatever positions these players usually field: the report counts
  // the position entered with them.
  for (int slot = 1; slot <= 100 && slots.size() < 2; ++slot) {
    if (store::IsTeamPlayer(1, slot)) slots.push_back(slot);
  }
  ASSERT_EQ(slots.size(), 2u);
  const int pitcher = slots[0];
  const int catcher = slots[1];
  store::ManagerRecord& manager = store::Managers(team_);
  store::TeamLineupRecord& lineups = store::TeamLineups(team_);
  // An entry has two parts, the roster slot and the position played there. Both go through
  // references into the records in memory, so nothing reaches the file before SaveManagerRecords.
  const auto enter = [&](int spot, int slot, int position) {
    store::DailyLineupSlot(manager, lineups, s.Month, s.Day, spot, 1) = static_cast<std::uint8_t>(slot);
    store::DailyLineupMark(manager, lineups, s.Month, s.Day, spot, 1) = static_cast<std::uint8_t>(position);
  };
  enter(9, pitcher, 1);
  enter(10, pitcher, 1);
  enter(2, catcher, 2);
  store::SaveManagerRecords(team_);

  const std::vector<std::string> lines = PositionLines(CheckDailyLineups(LeagueFolder()));
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], "P 2 * ");
  EXPECT_EQ(lines[1], "C 1 * ");
}

TEST_F(DailyLineupToolsTest, ClearingAllMakesEveryRosteredPlayerActiveAllYear) {
  test::LoadTeamIntoSide(1, team_);
  const int number = store::Teams(team_).Roster[1];
  ASSERT_GT(number, 0);
  store::PlayerRecord p = store::ReadPlayer(number);
  // The inactive flag, the start of the window and both ends of a later stretch are changed, so a
  // partial reset of the record fails.
  p.Inactive = 1;
  p.AvailableFromMonth = 5;
  p.InactiveFromMonth[3] = 7;
  p.InactiveToDay[3] = 9;
  store::WritePlayer(number, p);

  ClearAllDailyLineups(LeagueFolder(), talk_);

  const store::PlayerRecord after = store::ReadPlayer(number);
  EXPECT_EQ(after.Inactive, 0);
  EXPECT_EQ(after.AvailableFromMonth, 1);
  EXPECT_EQ(after.AvailableToDay, 31);
  EXPECT_EQ(after.InactiveFromMonth[3], 0);
  EXPECT_EQ(after.InactiveToDay[3], 0);
  ASSERT_FALSE(talk_.Said.empty());
  EXPECT_EQ(talk_.Said.back().Text, "DONE!");
}

TEST_F(DailyLineupToolsTest, SavedLineupsAnsweredNoChangeNothing) {
  const std::filesystem::path managers = store::Folders().LeagueFolder / store::kManagerFile;
  const std::string before = test::ReadRaw(managers);
  // No answer is queued yet, and the talk takes that as No. The same call succeeds below once a
  // Yes is queued.
  EXPECT_FALSE(CreateSavedLineups(LeagueFolder(), talk_));
  EXPECT_EQ(test::ReadRaw(managers), before);
  talk_.Answers = {true};
  EXPECT_TRUE(CreateSavedLineups(LeagueFolder(), talk_));
  EXPECT_EQ(talk_.Said.back().Text, "Lineups DONE!");
}

}  // namespace
}  // namespace zephra::tools::data
