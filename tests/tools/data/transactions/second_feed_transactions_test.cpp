/*
 * Runs the second feed's transaction import on one demo-league player and checks the availability
 * dates and inactive periods it saves. A test writes an export with Write, calls the import, then
 * reads the player back from the store, so what is checked is what was saved. The season and club
 * code come from team 1, which ties each row to the open league. A second test checks that the
 * schedule comes through unchanged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/state/state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/transactions/transaction_imports.h"

namespace zephra::tools::data {
namespace {

// One row of the export: the move's date and second date ("" or "same"),
// the roster flags before and after, and the clubs left and joined ("club"
// stands for the player's own).
struct Move {
  std::string Date;
  std::string Second;
  // 1 to 0 is a send-down and 0 to 1 a call-up; in a trade both flags are 1 and only the clubs
  // differ.
  int FromActive;
  int ToActive;
  std::string Leaves;
  std::string Joins;
};

// Both ends belong to the period. A value-initialized Period is all zeros, which is how an empty
// slot reads.
struct Period {
  int FromMonth, FromDay, ToMonth, ToDay;
};

struct Case {
  const char* Name;
  std::vector<Move> Moves;
  int FromMonth, FromDay, ToMonth, ToDay;
  std::vector<Period> Periods;  // the periods set, lowest slot first
};

class SecondFeedTransactionsTest : public test::DataTreeTest {
 protected:
  // The league must be open before team 1's roster can be read, and the input folder must exist
  // because an output stream does not create directories.
  void SetUp() override {
    DataTreeTest::SetUp();
    test::OpenShippedDemoLeague(drive_);
    number_ = store::Teams(1).Roster[1];
    player_ = store::ReadPlayer(number_);
    std::filesystem::create_directories(InputFolder(InputSet::SecondFeed));
  }

  // Opening the stream truncates the file, so each call replaces the last export, and the stream
  // closes on return, before the import reads it. The "x" cells are filler that keeps the
  // meaningful cells in their columns.
  void Write(const std::vector<Move>& moves) const {
    const std::string season = std::to_string(store::Teams(1).Season);
    const std::string club = store::Teams(1).Abbreviation.Str();
    const auto code = [&club](const std::string& c) { return c == "club" ? club : c; };
    std::ofstream out(InputFolder(InputSet::SecondFeed) / ("Transactions_" + season + ".csv"), std::ios::binary);
    out << "id,player,a,b,c,from,d,to,e,f,leaves,g,joins,effective,second,h\n";
    for (const Move& m : moves) {
      const std::string date = m.Date + "/" + season;
      out << "7,\"" << player_.FirstName.Str() << " " << player_.LastName.Str() << "\",x,x,x," << m.FromActive
          << ",x," << m.ToActive << ",x,x," << code(m.Leaves) << ",x," << code(m.Joins) << "," << date << ","
          << (m.Second == "same" ? date : m.Second) << ",x\n";
    }
  }

  int number_ = 0;
  store::PlayerRecord player_;
};

TEST_F(SecondFeedTransactionsTest, MovesSetTheDatesAndPeriods) {
  // A send-down answered by a call-up becomes a period ending the day before the return: 6/1 and
  // 6/5 give 6/1 to 6/4. One never answered moves the last available day instead: down on 9/2
  // gives 9/1. That last day is not pushed back past January 1.
  const std::vector<Case> cases = {
      {"down and up on one date: a one-day period",
       {{"05/10", "", 1, 0, "club", ""}, {"05/10", "", 0, 1, "club", ""}}, 1, 1, 12, 31, {{5, 10, 5, 10}}},
      {"down on 6/1, up on 6/5: the period ends the day before",
       {{"06/01", "", 1, 0, "club", ""}, {"06/05", "", 0, 1, "club", ""}}, 1, 1, 12, 31, {{6, 1, 6, 4}}},
      {"traded away on 7/31 and never back: the day before is his last",
       {{"07/31", "", 1, 1, "club", "ZZZ"}}, 1, 1, 7, 30, {}},
      {"traded here on 8/1 onto the active roster",
       {{"08/01", "", 1, 1, "ZZZ", "club"}}, 8, 1, 12, 31, {}},
      {"first called up on 4/20, sent down for good on 9/2",
       {{"04/20", "", 0, 1, "club", ""}, {"09/02", "", 1, 0, "club", ""}}, 4, 20, 9, 1, {}},
      {"a row repeated in the export is read once",
       {{"06/01", "", 1, 0, "club", ""}, {"06/05", "", 0, 1, "club", ""}, {"07/01", "", 1, 0, "club", ""},
        {"07/01", "", 1, 0, "club", ""}},
       1, 1, 6, 30, {{6, 1, 6, 4}}},
      {"a same-day pair whose send-down names the day twice is taken the other way round",
       {{"05/10", "same", 1, 0, "club", ""}, {"05/10", "", 0, 1, "club", ""}}, 5, 10, 5, 10, {}},
      {"sent down on January 1: his last day stays January 1",
       {{"01/01", "", 1, 0, "club", ""}}, 1, 1, 1, 1, {}},
      {"the fifth period closes like the others",
       {{"04/01", "", 1, 0, "club", ""}, {"04/05", "", 0, 1, "club", ""}, {"05/01", "", 1, 0, "club", ""},
        {"05/05", "", 0, 1, "club", ""}, {"06/01", "", 1, 0, "club", ""}, {"06/05", "", 0, 1, "club", ""},
        {"07/01", "", 1, 0, "club", ""}, {"07/05", "", 0, 1, "club", ""}, {"08/01", "", 1, 0, "club", ""},
        {"08/05", "", 0, 1, "club", ""}},
       1, 1, 12, 31,
       {{4, 1, 4, 4}, {5, 1, 5, 4}, {6, 1, 6, 4}, {7, 1, 7, 4}, {8, 1, 8, 4}}},
  };
  // The league is not reopened between cases, so an import must also clear what the one before it
  // saved: the trade case expects no periods right after a case that set one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Write(c.Moves);
    ImportSecondFeedTransactions(LeagueFolder(), talk_);
    const store::PlayerRecord p = store::ReadPlayer(number_);
    EXPECT_EQ(p.AvailableFromMonth, c.FromMonth);
    EXPECT_EQ(p.AvailableFromDay, c.FromDay);
    EXPECT_EQ(p.AvailableToMonth, c.ToMonth);
    EXPECT_EQ(p.AvailableToDay, c.ToDay);
    // The record's slots count from 1 and the vector from 0. Slots beyond the expected periods
    // must be zero, so a stray extra period fails too.
    for (int k = 1; k <= 5; ++k) {
      const Period want = k <= static_cast<int>(c.Periods.size()) ? c.Periods[static_cast<std::size_t>(k - 1)] : Period{};
      EXPECT_EQ(p.InactiveFromMonth[k], want.FromMonth) << "period " << k;
      EXPECT_EQ(p.InactiveFromDay[k], want.FromDay) << "period " << k;
      EXPECT_EQ(p.InactiveToMonth[k], want.ToMonth) << "period " << k;
      EXPECT_EQ(p.InactiveToDay[k], want.ToDay) << "period " << k;
    }
    // The count is of rows in the export: the case with a repeated row still reports 4.
    EXPECT_EQ(talk_.Said.back().Text, std::to_string(c.Moves.size()) + " Transactions!");
  }
}

// The import reads the schedule nowhere: the league's games stay in the
// file and in memory.
TEST_F(SecondFeedTransactionsTest, TheScheduleIsLeftAlone) {
  store::LoadSchedule();
  const std::filesystem::path file = store::Folders().LeagueFolder / store::League().ScheduleFileName;
  const std::string before = test::ReadRaw(file);
  const int games = store::League().ScheduleCount;
  // With no games loaded the comparisons below would prove nothing.
  ASSERT_GT(games, 0);
  Write({{"06/01", "", 1, 0, "club", ""}});
  ImportSecondFeedTransactions(LeagueFolder(), talk_);
  EXPECT_EQ(store::League().ScheduleCount, games);
  // Comparing inside EXPECT_TRUE keeps a failure from printing both files in full.
  EXPECT_TRUE(test::ReadRaw(file) == before);
}

}  // namespace
}  // namespace zephra::tools::data
