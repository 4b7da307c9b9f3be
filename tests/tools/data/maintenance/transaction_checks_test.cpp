/*
 * Runs two checks that look for doubtful dates in a league and report them as lines of text. For
 * the first, four players of one club are rewritten, each as a different case, and their lines are
 * looked up by name and closing remark. The second runs on the demo league as it stands, so its
 * test states only which dates must not appear and how the closing message ends.
 */
#include "tools/data/maintenance/transaction_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::tools::data {
namespace {

class TransactionChecksTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    test::OpenShippedDemoLeague(drive_);
  }

  // Goes from roster slot to player number to record, as Put does for writing, so both need a slot
  // that is filled.
  static store::PlayerRecord Rostered(int slot) { return store::ReadPlayer(store::Teams(1).Roster[slot]); }
  static void Put(int slot, const store::PlayerRecord& p) { store::WritePlayer(store::Teams(1).Roster[slot], p); }

  // Makes a player available from January 1 to December 31 with the given games pitched and
  // batted. The record comes in by value, so the stored player changes only when the result is
  // passed to Put.
  static store::PlayerRecord AllYear(store::PlayerRecord p, int pitched, int batted) {
    p.Pitching[1].G = static_cast<std::uint8_t>(pitched);
    p.BattingExtra[1].G = static_cast<std::int16_t>(batted);
    p.AvailableFromMonth = 1;
    p.AvailableFromDay = 1;
    p.AvailableToMonth = 12;
    p.AvailableToDay = 31;
    // A month of 0 marks a period as unused. All five are cleared, because an inactive period left
    // from the demo player would keep him off the list.
    for (int k = 1; k <= 5; ++k) p.InactiveFromMonth[k] = 0;
    return p;
  }

  static bool Lists(const std::vector<std::string>& lines, const store::PlayerRecord& p, const std::string& remark) {
    for (const std::string& line : lines) {
      // The blank in front keeps a longer first name with the same ending from matching, and the
      // blanks behind do the same for a longer last name.
      const std::string name = " " + std::string(p.FirstName.Str()) + " " + std::string(p.LastName.Str()) + "   ";
      // With an empty remark the line has to end in the three blanks, so a line that closes with
      // some other remark doesn't count.
      if (line.find(name) != std::string::npos && line.ends_with("   " + remark)) return true;
    }
    return false;
  }
};

TEST_F(TransactionChecksTest, FewGamesOverAWholeSeasonOrBackwardDatesAreListed) {
  const store::PlayerRecord fishy = AllYear(Rostered(1), 4, 0);
  Put(1, fishy);
  store::PlayerRecord away = AllYear(Rostered(2), 4, 0);
  // The same 4 games as the first player, but with an absence from June 1 to July 1 that explains
  // them.
  away.InactiveFromMonth[1] = 6;
  away.InactiveFromDay[1] = 1;
  away.InactiveToMonth[1] = 7;
  away.InactiveToDay[1] = 1;
  away.Field630 = 99;  // the periods have been checked once, so the load keeps them
  Put(2, away);
  // 40 games each way keep him clear of the few-games rule, so the dates from June back to April
  // are the only reason to list him.
  store::PlayerRecord backwards = AllYear(Rostered(3), 40, 40);
  backwards.AvailableFromMonth = 6;
  backwards.AvailableToMonth = 4;
  Put(3, backwards);
  // No games pitched but 150 batted: a player with enough games of one kind must not be listed for
  // lacking the other.
  const store::PlayerRecord regular = AllYear(Rostered(4), 0, 150);
  Put(4, regular);

  const std::vector<std::string> lines = CheckDatesTestCommandRoutine(LeagueFolder(), talk_);

  EXPECT_EQ(lines[0], "Note: Look for players who played only a few games but are listed as available for the entire season.");
  EXPECT_TRUE(Lists(lines, fishy, "")) << "4 games pitched, all year";
  EXPECT_FALSE(Lists(lines, away, "")) << "an inactive period clears the flag";
  EXPECT_TRUE(Lists(lines, backwards, "Start\\End dates wrong!"));
  EXPECT_FALSE(Lists(lines, regular, ""));
  EXPECT_EQ(talk_.Said.back().Text, "Check Possible-Transaction-Issues.txt");
  EXPECT_TRUE(std::filesystem::exists(store::Folders().LeagueFolder / "Possible-Transaction-Issues.txt"));
}

TEST_F(TransactionChecksTest, OnlyTheSeasonsDatesAreExamined) {
  const std::vector<std::string> lines = CheckTransactions(LeagueFolder(), talk_);
  for (const std::string& line : lines) {
    // The blank after a one-digit day matters: "Apr 1" without it would also match April 10 to 19.
    // "Mar" and "Sep" stand for the whole months.
    for (const char* skipped : {"Apr 1 ", "Apr 2 ", "Apr 3 ", "Jul 9 ", "Jul 10", "Jul 11", "Jul 12", "Mar", "Sep"}) {
      EXPECT_FALSE(line.starts_with(skipped)) << line;
    }
  }
  // The number of clubs in front of this text depends on the demo league and is left open.
  EXPECT_TRUE(talk_.Said.back().Text.ends_with(" Teams With Problems!"));
}

}  // namespace
}  // namespace zephra::tools::data
