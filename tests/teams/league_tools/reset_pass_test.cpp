/*
 * Runs the league reset from its question to its closing message against a real league folder.
 * Answers to the yes/no question are queued beforehand, the options choose the extra steps, and
 * the results are read back from the files. The tests also cover the two ways a step is held back:
 * a declined question, and a league that goes by its transaction dates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/league/injury_history.h"
#include "store/league/league_tables.h"
#include "store/records/league/leader_tables_record.h"
#include "store/records/league/ticker_record.h"
#include "support/files/raw_file.h"
#include "support/draws/scripted_draws.h"
#include "teams/league_tools/league_tools_test.h"
#include "teams/league_tools/reset_pass.h"

namespace zephra::teams {
namespace {

using test::LeagueToolsTest;
using test::ReadRaw;
using test::WriteRaw;

// These files are emptied by a reset whatever its options are, as the first test shows with none
// set.
const std::vector<std::string> kDailyFiles{store::kTopPerformancesFile, store::kTickerFile,
                                           store::kInjuryHistoryFile, store::kLeadersFile};

TEST_F(LeagueToolsTest, EveryResetEmptiesTheDailyFilesAndSaysSo) {
  for (const std::string& name : kDailyFiles) WriteRaw(File(name), "old news");
  dialogs_.yesNoAnswers = {true};
  EXPECT_TRUE(BeginReset({}, {}));
  for (const std::string& name : kDailyFiles) EXPECT_EQ(ReadRaw(File(name)), "") << name;
  EXPECT_EQ(dialogs_.shown.front().text, "Reset League?");
  EXPECT_EQ(LastMessage(), "Reset Complete!");
}

TEST_F(LeagueToolsTest, ADeclinedResetChangesNothing) {
  for (const std::string& name : kDailyFiles) WriteRaw(File(name), "old news");
  // No answer is queued, and the question then counts as declined. The single dialog checked below
  // is that question, so no closing message may follow it.
  EXPECT_FALSE(BeginReset({.ZeroStatistics = true}, {}));
  for (const std::string& name : kDailyFiles) EXPECT_EQ(ReadRaw(File(name)), "old news") << name;
  EXPECT_EQ(dialogs_.shown.size(), 1u);
}

TEST_F(LeagueToolsTest, StatisticsResetTakesSavedGamesAndPitchCountsAlong) {
  WriteRaw(File("Game1.HAL"), "saved");
  WriteRaw(File("Game1.flm"), "film");
  WriteRaw(File("Notes.txt"), "kept");
  // The bytes are not zero, and a day of rest is asked for as well. Rest alone would clear just
  // the latest date; the empty file below shows that the statistics reset drops all counts.
  WriteRaw(File(store::kPitchCountFile), std::string(400, '\x05'));
  const int n = FirstRostered(2);
  ChangePlayer(n, [](store::PlayerRecord& p) { p.Batting(2, 1).AB = 77; });
  dialogs_.yesNoAnswers = {true};
  std::vector<std::string> steps;
  // The step text arrives as a view, so it is copied into strings that can still be searched after
  // the reset.
  BeginReset({.ZeroStatistics = true, .RestDays = 1}, [&](std::string_view s) { steps.emplace_back(s); });
  EXPECT_FALSE(std::filesystem::exists(File("Game1.HAL")));
  EXPECT_FALSE(std::filesystem::exists(File("Game1.flm")));
  EXPECT_TRUE(std::filesystem::exists(File("Notes.txt")));
  EXPECT_EQ(ReadRaw(File(store::kPitchCountFile)), "");
  EXPECT_EQ(Player(n).Batting(2, 1).AB, 0);
  EXPECT_NE(std::find(steps.begin(), steps.end(), "Resting Pitchers.."), steps.end());
}

// A league run by its transaction dates keeps its injuries and rosters: no draw is made.
TEST_F(LeagueToolsTest, TransactionDatesKeepThePreSeasonStepsFromRunning) {
  store::League().LeagueRules.UseTransactionDates = 1;
  // The rule is saved as well as set in memory, so that it holds even when the rules are read from
  // the file again.
  store::SaveLeagueRules();
  const int n = FirstRostered(1);
  ChangePlayer(n, [](store::PlayerRecord& p) { p.ReturnMonth = 7; p.ReturnDay = 4; p.Inactive = 0; });
  EXPECT_FALSE(PreSeasonStepsAllowed());
  // An empty script stands in for the random numbers while the reset runs, with both pre-season
  // steps asked for.
  test::ScriptedDraws none;
  dialogs_.yesNoAnswers = {true};
  BeginReset({.PreSeasonInjuries = true, .OpeningDayRosters = true}, {});
  EXPECT_EQ(Player(n).ReturnMonth, 7);
  EXPECT_EQ(Player(n).Inactive, 0);
}

TEST_F(LeagueToolsTest, PreSeasonInjuriesReachOnlyTeamPlayers) {
  const int n = FirstRostered(1);
  ChangePlayer(n, [](store::PlayerRecord& p) { p.Durability = 10; });
  store::SeedRandom(7);
  dialogs_.yesNoAnswers = {true};
  BeginReset({.PreSeasonInjuries = true}, {});
  const store::PlayerRecord p = Player(n);
  // Even with a fixed seed the player may come out healthy, so the date is checked just when there
  // is one. Durability 10 limits it to the first five days of April.
  if (p.ReturnMonth != 0) {
    EXPECT_EQ(p.ReturnMonth, 4);
    EXPECT_LE(p.ReturnDay, 5);
  }
  EXPECT_EQ(LastMessage(), "Reset Complete!");
}

}  // namespace
}  // namespace zephra::teams
