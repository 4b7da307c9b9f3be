/*
 * Runs three transaction imports, for the letter-code, old-season and first-feed exports, on one
 * player of the demo league. Each test writes a small export in that format's own layout, runs the
 * import, and reads back the player's saved dates along with the closing message. The letter-code
 * tests also cover the progress texts and a bad row that stops the tool. The formats share one
 * rule: a move away takes effect on its date, and a return ends the period the day before.
 */
#include "tools/data/transactions/transaction_imports.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"
#include "tools/data/kit/tool_progress.h"
#include "tools/data/kit/tool_run.h"

namespace zephra::tools::data {
namespace {

class TransactionImportsTest : public test::DataTreeTest {
 protected:
  // Fixes the player, season and club code that the rows are built from. All of them come from the
  // open league, so the league has to be opened first.
  void SetUp() override {
    DataTreeTest::SetUp();
    test::OpenShippedDemoLeague(drive_);
    number_ = store::Teams(1).Roster[1];
    player_ = store::ReadPlayer(number_);
    season_ = std::to_string(store::Teams(1).Season);
    code_ = std::string(store::Teams(1).Abbreviation.Str());
  }

  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // import opens the file.
  static void Write(const std::string& name, const std::string& text) {
    std::ofstream(store::Folders().ProgramFolder / name, std::ios::binary) << text;
  }

  // A line of the letter-code export: season, date, team, player, type, code.
  std::string Move(const std::string& date, const std::string& type, const std::string& code) const {
    // The name is quoted because it holds a comma itself. The code is followed by more text, so
    // the import has to find the letter at the start of a longer note.
    return season_ + "," + date + "/" + season_ + ",x," + code_ + ",\"" + player_.LastName.Str() + ", " +
           player_.FirstName.Str() + "\",x,x," + type + ",\"" + code + " note\"\n";
  }

  int number_ = 0;
  store::PlayerRecord player_;
  std::string season_;
  std::string code_;
};

TEST_F(TransactionImportsTest, LetterCodesOpenAndCloseAPeriodAndTradesSetTheDates) {
  // The M drop on 5/1 and the C add on 6/10 make the period 5/1 to 6/9. The two T moves set the
  // outer dates instead: dropped on 7/31 gives a last day of 7/30, added on 8/1 gives a first day
  // of 8/1. The first day may therefore fall after the last.
  Write("Transactions.txt", Move("5/1", "D", "M") + Move("6/10", "A", "C") + Move("7/31", "D", "T") + Move("8/1", "A", "T"));
  ImportLetterCodeTransactions(LeagueFolder(), talk_);
  const store::PlayerRecord p = store::ReadPlayer(number_);
  EXPECT_EQ(p.InactiveFromMonth[1], 5);
  EXPECT_EQ(p.InactiveFromDay[1], 1);
  EXPECT_EQ(p.InactiveToMonth[1], 6);
  EXPECT_EQ(p.InactiveToDay[1], 9);
  EXPECT_EQ(p.AvailableToMonth, 7);
  EXPECT_EQ(p.AvailableToDay, 30);
  EXPECT_EQ(p.AvailableFromMonth, 8);
  EXPECT_EQ(p.AvailableFromDay, 1);
  EXPECT_EQ(talk_.Said.back().Text, "4 transactions Completed!");
}

// Only a drop opens a period: a move of another type with a drop's code
// leaves the player available all year.
TEST_F(TransactionImportsTest, ALetterCodeMoveOfAnotherTypeChangesNoDates) {
  // Both rows carry type X, so neither the M nor the D code may touch the dates.
  Write("Transactions.txt", Move("5/1", "X", "M") + Move("6/1", "X", "D"));
  ImportLetterCodeTransactions(LeagueFolder(), talk_);
  const store::PlayerRecord p = store::ReadPlayer(number_);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(p.InactiveFromMonth[k], 0) << k;
    EXPECT_EQ(p.InactiveToMonth[k], 0) << k;
  }
  EXPECT_EQ(p.AvailableFromMonth, 1);
  EXPECT_EQ(p.AvailableToMonth, 12);
}

// What the tool writes into the form's controls, in order.
class ShownTexts : public ToolProgress {
 public:
  // The object registers itself for as long as it lives, so it must be in scope while the import
  // runs. The destructor clears the registration, leaving no dangling pointer for later tests.
  ShownTexts() { InstallProgress(this); }
  ~ShownTexts() override { InstallProgress(nullptr); }
  void Busy(bool) override {}
  // The views are copied into strings, since the caller's text need not outlive the call.
  void Show(std::string_view control, std::string_view text) override { shown.emplace_back(control, text); }
  void Yield() override {}
  std::vector<std::pair<std::string, std::string>> shown;
};

TEST_F(TransactionImportsTest, TheLetterCodeButtonCountsTheMovesReadThenRegistersThem) {
  // The middle row has another season, club and name. It gets no progress text, so the count goes
  // from 1 straight to 2 for the last row.
  Write("Transactions.txt", Move("5/1", "D", "M") + "1900,5/1/1900,x,XX,\"A, B\",x,x,D,\"M\"\n" + Move("6/10", "A", "C"));
  const ShownTexts progress;
  ImportLetterCodeTransactions(LeagueFolder(), talk_);
  using Shown = std::pair<std::string, std::string>;
  EXPECT_EQ(progress.shown, (std::vector<Shown>{{"TransactionsCommand", "1 transactions.."},
                                                {"TransactionsCommand", "2 transactions.."},
                                                {"TransactionsCommand", "Registering transactions.."}}));
}

TEST_F(TransactionImportsTest, AnUnknownTypeOfATradeStopsTheToolBeforeAnySave) {
  // The first row is a good one, so the unchanged player file shows that a bad row later in the
  // export also keeps earlier moves from being saved.
  Write("Transactions.txt", Move("5/1", "D", "M") + Move("7/31", "X", "T"));
  const std::string players = test::ReadRaw(store::Folders().LeagueFolder / store::kPlayerFile);
  // RunTool returns false when the tool stops early, and the reason is then the last thing said.
  EXPECT_FALSE(RunTool(talk_, [&] { ImportLetterCodeTransactions(LeagueFolder(), talk_); }));
  EXPECT_EQ(talk_.Said.back().Text, "X is an unrecognized transaction!!!");
  EXPECT_TRUE(test::ReadRaw(store::Folders().LeagueFolder / store::kPlayerFile) == players);
}

// Off to the disabled list in February and back on March 1: the period
// ends on February 28, the day before as the other imports count it.
TEST_F(TransactionImportsTest, AnOldSeasonMoveFromTheDisabledListOnMarchFirstEndsThePeriodOnTheTwentyEighth) {
  // This format names the club by its city, not by the abbreviation used in the letter-code rows.
  const std::string club = store::Teams(1).City.Str();
  // First and last name are two separate cells here, so the comma between them is a column break
  // and needs no quotes.
  const std::string who = std::string(player_.FirstName.Str()) + "," + player_.LastName.Str();
  Write("Master Transaction File TEXT", "Date,First,Last,From,To\n02/10/" + season_ + "," + who + "," + club +
                                            ",DL\n03/01/" + season_ + "," + who + ",DL," + club + "\n");
  ImportOldSeasonTransactions(LeagueFolder(), talk_);
  const store::PlayerRecord p = store::ReadPlayer(number_);
  EXPECT_EQ(p.InactiveFromMonth[1], 2);
  EXPECT_EQ(p.InactiveFromDay[1], 10);
  EXPECT_EQ(p.InactiveToMonth[1], 2);
  EXPECT_EQ(p.InactiveToDay[1], 28);
  EXPECT_EQ(talk_.Said.back().Text, "2 Transactions Completed!");
}

// The export lists the newest first and ends with a line of its own.
TEST_F(TransactionImportsTest, TheFirstFeedsMovesOutsideTheSeasonAreLeftOut) {
  const std::string name = std::string(player_.LastName.Str()) + "," + player_.FirstName.Str();
  // This export is read from the league folder, while the other two are written to the program
  // folder.
  std::ofstream(store::Folders().LeagueFolder / "Trans_csv.txt", std::ios::binary)
      << "1," << name << ",09-OCT-19,0,ARIZONA DIAMONDBACKS,FREE AGENT\n"
      << "2," << name << ",08-OCT-19,0,ARIZONA DIAMONDBACKS,FREE AGENT\n"
      << "3," << name << ",15-FEB-19,29,ARIZONA DIAMONDBACKS,\n"
      << "end of export\n";
  ImportFirstFeedTransactions(LeagueFolder(), talk_);
  const store::PlayerRecord p = store::ReadPlayer(number_);
  // Leaving on October 8 makes October 7 the last day. Had the row of the 9th counted, the last
  // day would be the 8th.
  EXPECT_EQ(p.AvailableToMonth, 10) << "the 8th taken, the 9th left out";
  EXPECT_EQ(p.AvailableToDay, 7);
  EXPECT_EQ(p.InactiveFromMonth[1], 2) << "code 29 in February";
  EXPECT_EQ(p.InactiveFromDay[1], 15);
  // No return follows the February move, so the period runs on into December.
  EXPECT_EQ(p.InactiveToMonth[1], 12);
  // The row left out for its date is still counted, but the closing line is not.
  EXPECT_EQ(talk_.Said.back().Text, "Done With 3 Transactions!");
}

// Six stints away, each ended by a call-up: the sixth takes the fifth slot,
// so the periods end on the last call-up's eve and the fifth stint back up
// stays available.
TEST_F(TransactionImportsTest, TheFirstFeedsSixthStintAwayTakesTheFifthPeriod) {
  const std::string name = std::string(player_.LastName.Str()) + "," + player_.FirstName.Str();
  const char* months[] = {"APR", "MAY", "JUN", "JUL", "AUG", "SEP"};
  std::string newestFirst;
  // The months run forward while each row is put in front of the text, so the finished export
  // starts with 15-SEP and ends with 10-APR. In each month code 2 on the 10th sends the player
  // away and code 3 on the 15th brings him back.
  for (const char* month : months) {
    newestFirst = "1," + name + ",10-" + month + "-19,2,ARIZONA DIAMONDBACKS,\n" + newestFirst;
    newestFirst = "1," + name + ",15-" + month + "-19,3,,ARIZONA DIAMONDBACKS\n" + newestFirst;
  }
  std::ofstream(store::Folders().LeagueFolder / "Trans_csv.txt", std::ios::binary) << newestFirst << "end of export\n";
  ImportFirstFeedTransactions(LeagueFolder(), talk_);
  const store::PlayerRecord p = store::ReadPlayer(number_);
  // Slot 1 is April, so slot k holds month 3 + k: slot 4 is 7/10 to 7/14, the day before the July
  // return.
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(p.InactiveFromMonth[k], 3 + k) << k;
    EXPECT_EQ(p.InactiveFromDay[k], 10) << k;
    EXPECT_EQ(p.InactiveToMonth[k], 3 + k) << k;
    EXPECT_EQ(p.InactiveToDay[k], 14) << k;
  }
  // August would have been the fifth period; September replaces it, both start and end.
  EXPECT_EQ(p.InactiveFromMonth[5], 9) << "the sixth stint in the fifth slot";
  EXPECT_EQ(p.InactiveFromDay[5], 10);
  EXPECT_EQ(p.InactiveToMonth[5], 9);
  EXPECT_EQ(p.InactiveToDay[5], 14);
}

}  // namespace
}  // namespace zephra::tools::data
