/*
 * Tests the import of left and right split counts from two research files, one for batting and one
 * for pitching. The division of a total by a row is tried by itself first; the other tests write
 * the files, queue answers for the tool's questions, run the import on a demo league and read the
 * players back. Players outside the league are covered as well: they draw on a league twin and not
 * on a row.
 */
#include "tools/data/research/split_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/upper_case.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "tools/data/kit/input_folders.h"

namespace zephra::tools::data {
namespace {

TEST(SplitDivisionByRowTest, ARowAboveTheTotalGivesTheLeftLineEverything) {
  store::BattingStatLine total;
  total.AB = 100;
  total.H = 30;
  total.IBB = 4;
  store::BattingStatLine left;
  store::BattingStatLine right;
  // Set beforehand to show what happens to a count whose total is 0: it is not cleared.
  left.K = 7;
  HandCounts l;
  l.AB = 140;
  l.H = 9;
  HandCounts r;
  r.AB = 10;
  r.H = 21;
  // For at-bats the row's left count, 140, is above the total of 100, so left gets all 100 and
  // right 0; a share of 140 in 150 would have given about 93. Hits fit their total: 9 and 21 of
  // 30.
  DivideByRow(total, l, r, left, right, false);
  EXPECT_EQ(left.AB, 100) << "140 of 100: all to the left line";
  EXPECT_EQ(right.AB, 0);
  EXPECT_EQ(left.H, 9);
  EXPECT_EQ(right.H, 21);
  EXPECT_EQ(left.K, 7) << "no total: the split keeps its value";
  EXPECT_EQ(left.IBB, 0) << "intentional walks stay";

  store::BattingStatLine against;
  against.AB = 100;
  against.H = 30;
  // The last argument selects the pitcher's rule. The lines still hold the first call's values, so
  // the change from 100 to 140 shows that at-bats are replaced by the row's count and not held to
  // the total.
  DivideByRow(against, l, r, left, right, true);
  EXPECT_EQ(left.AB, 140) << "a pitcher's at-bats are the row's own";
  EXPECT_EQ(right.AB, 10);
  EXPECT_EQ(left.H, 9) << "his hits divided by the share";
}

class SplitImportTest : public test::DataTreeTest {};

// Answered No nothing changes; a row of the player's names and club letter
// divides his totals; a free agent without a league twin keeps his lines.
TEST_F(SplitImportTest, TheSeasonsRowsDivideTheTotalsAndAFreeAgentWithoutATwinKeepsHisLines) {
  test::OpenShippedDemoLeague(drive_);
  const int number = store::Teams(1).Roster[1];
  store::PlayerRecord p = store::ReadPlayer(number);
  p.Batting(1, 1) = {};
  p.Batting(1, 2) = {};
  // The old split, 300 and 200 with 80 and 70 hits, differs from the row's on purpose, so the
  // values checked later can only come from the import.
  p.Batting(1, 1).AB = 300;
  p.Batting(1, 2).AB = 200;
  p.Batting(1, 1).H = 80;
  p.Batting(1, 2).H = 70;
  // Copying a line that holds just at-bats and hits empties the other counts; the two totals are
  // then set to 500 and 150, the sums of the row's sides.
  p.SeasonBatting = p.Batting(1, 1);
  p.SeasonBatting.AB = 500;
  p.SeasonBatting.H = 150;
  p.SeasonBatting.BB = 0;
  p.SeasonBatting.HBP = 0;
  p.SeasonBatting.SH = 0;
  p.SeasonBatting.SF = 0;
  store::WritePlayer(number, p);
  // Brings the player count up to date, so the free agent goes one past the last record.
  store::ReadLeaguePlayers();
  const int agent = store::PlayerTables().LeaguePlayerCount + 1;
  store::PlayerRecord free;
  free.LastName = "Varrow";
  free.FirstName = "Quen";
  free.Team = 99;
  // A marker value: it would change if the import touched his season line.
  free.SeasonBatting.AB = 77;
  store::WritePlayer(agent, free);

  const std::string season = std::to_string(store::Teams(1).Season);
  const std::string code = store::Teams(1).Abbreviation.Str();
  // Five leading columns, then 13 counts against left-handers and 13 against right-handers, 31
  // fields in all. At-bats and hits open both groups and the eleven zeros fill up the rest.
  std::string row = season + "," + code + ",x," + p.FirstName.Str() + "," + p.LastName.Str() + ",100,30";
  for (int k = 0; k < 11; ++k) row += ",0";
  row += ",400,120";
  for (int k = 0; k < 11; ++k) row += ",0";
  const std::filesystem::path folder = InputFolder(InputSet::ResearchDatabase);
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "Batting LH RH Splits Zephra Sports.csv") << "Year,Team,x,First,Last" << std::string(26, ',') << "\n"
                                                                   << row << "\n";
  // Just a heading: the file has to be there, but no pitcher gets a row.
  std::ofstream(folder / "Pitching LH RH Splits Zephra Sports.csv") << "Year\n";

  // No answer is queued yet, so the import returns false.
  EXPECT_FALSE(ImportResearchSplits(LeagueFolder(), talk_));
  talk_.Answers.assign(2000, true);  // every player of the league without a row is asked about
  ASSERT_TRUE(ImportResearchSplits(LeagueFolder(), talk_));
  const store::PlayerRecord after = store::ReadPlayer(number);
  // The row's sides add up to his total, 100 + 400 = 500, so the division returns them unchanged;
  // hits likewise, 30 + 120 = 150.
  EXPECT_EQ(after.Batting(1, 1).AB, 100);
  EXPECT_EQ(after.Batting(1, 2).AB, 400);
  EXPECT_EQ(after.Batting(1, 1).H, 30);
  EXPECT_EQ(after.Batting(1, 2).H, 120);
  EXPECT_EQ(after.SeasonBatting.AB, 500);
  EXPECT_EQ(store::ReadPlayer(agent).SeasonBatting.AB, 77) << "no twin in the league";
  EXPECT_EQ(talk_.Said.back().Text, "Splits Complete!");
}

// An off-league record takes the eleven counts of his league twin's split
// lines, his intentional walks kept; a name in other capitals is no twin.
TEST_F(SplitImportTest, AnOffLeagueRecordSumsHisTwinsCountsAndKeepsHisIntentionalWalks) {
  test::OpenShippedDemoLeague(drive_);
  const int number = store::Teams(1).Roster[1];
  store::PlayerRecord q = store::ReadPlayer(number);
  // The twin's lines add to 120 at-bats. His 3 intentional walks differ from the 1 given to the
  // off-league record, so a copied value would show.
  q.Batting(1, 1).AB = 50;
  q.Batting(1, 2).AB = 70;
  q.Batting(1, 1).IBB = 3;
  store::WritePlayer(number, q);
  // Reads the changed twin into the tables and gives the count from which the new record's number
  // follows.
  store::ReadLeaguePlayers();
  const int agent = store::PlayerTables().LeaguePlayerCount + 1;
  const std::filesystem::path folder = InputFolder(InputSet::ResearchDatabase);
  std::filesystem::create_directories(folder);
  // Headings alone, so no row alters the twin's split lines before they are added up.
  std::ofstream(folder / "Batting LH RH Splits Zephra Sports.csv") << "Year\n";
  std::ofstream(folder / "Pitching LH RH Splits Zephra Sports.csv") << "Year\n";
  struct Case {
    std::string First;
    int AtBats;  // his season's at-bats afterwards
    int Intentional;  // his intentional walks against left-handers afterwards
  };
  const std::string capitals = platform::UpperCase(q.FirstName.Str());
  // If the demo name were already all capitals, the two cases would be the same and the second
  // would prove nothing.
  ASSERT_NE(capitals, q.FirstName.Str());
  // The exact name takes 50 + 70 = 120; the name in capitals finds no twin and keeps the 77 set
  // below.
  const Case cases[] = {{q.FirstName.Str(), 120, 1}, {capitals, 77, 1}};
  for (const Case& c : cases) {
    store::PlayerRecord free = q;
    free.FirstName = c.First;
    free.Team = 99;
    free.SeasonBatting = {};
    free.SeasonBatting.AB = 77;
    free.Batting(1, 1) = {};
    free.Batting(1, 1).IBB = 1;
    // Both passes write the same record number, so the second case replaces the first and does not
    // add another player.
    store::WritePlayer(agent, free);
    // Filled again for each pass, since answers may have been used up by the run before.
    talk_.Answers.assign(2000, true);
    ASSERT_TRUE(ImportResearchSplits(LeagueFolder(), talk_)) << c.First;
    const store::PlayerRecord after = store::ReadPlayer(agent);
    EXPECT_EQ(after.SeasonBatting.AB, c.AtBats) << c.First;
    EXPECT_EQ(after.Batting(1, 1).IBB, c.Intentional) << c.First;
  }
}

// A row no player took is asked about by the names as the file gives them,
// not by the capitals the matching compares.
TEST_F(SplitImportTest, ARowNoPlayerTookIsAskedAboutByItsOwnNames) {
  test::OpenShippedDemoLeague(drive_);
  const std::string season = std::to_string(store::Teams(1).Season);
  // Five leading fields, the 60 and 25 zeros make a full row of 31. The names mix capitals and
  // small letters and hold a blank, so a question built from the compared form would read
  // differently.
  std::string row = season + ",ZZZ,x,De Witt,McQuarrie,60";
  for (int k = 0; k < 25; ++k) row += ",0";
  const std::string batting = "Batting LH RH Splits Zephra Sports.csv";
  const std::string pitching = "Pitching LH RH Splits Zephra Sports.csv";
  struct Case {
    std::string File;
    std::string Asked;
  };
  const Case cases[] = {
      {batting, " " + season + " BATTING: RESEARCH DB Import data NOT assigned for De Witt McQuarrie"},
      {pitching, " " + season + " PITCHING: RESEARCH DB Import data NOT assigned for De Witt McQuarrie"},
  };
  const std::filesystem::path folder = InputFolder(InputSet::ResearchDatabase);
  std::filesystem::create_directories(folder);
  for (const Case& c : cases) {
    // Both files are written anew in each pass: the one under test holds the row, the other a bare
    // heading. The row stands on the first line with no heading above it, and is still expected to
    // be read.
    for (const std::string& file : {batting, pitching}) std::ofstream(folder / file) << (file == c.File ? row : "Year") << "\n";
    // Without this, a line left from the batting pass could be searched in the pitching pass.
    talk_.Said.clear();
    talk_.Answers.assign(2000, true);
    ASSERT_TRUE(ImportResearchSplits(LeagueFolder(), talk_)) << c.File;
    // Searches all that was said, because players without a row bring questions of their own and
    // the place of this one is not fixed.
    EXPECT_TRUE(std::ranges::any_of(talk_.Said, [&c](const auto& line) { return line.Text == c.Asked; })) << c.Asked;
  }
}

}  // namespace
}  // namespace zephra::tools::data
