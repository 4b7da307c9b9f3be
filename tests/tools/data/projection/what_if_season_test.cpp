/*
 * Tests how earlier seasons are averaged into a player's record, for a projection or for a
 * replayed short season. The weight, the playing-time factor and the choice of mode are checked as
 * plain functions, with the weights fed a running sum that makes the order of records matter. The
 * run test then stores one earlier record, lets the tool rewrite the league and reads back the
 * players and the review list.
 */
#include "tools/data/projection/what_if_season.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "reports/report_file_text.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/record_file.h"
#include "store/setup/edition.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "tools/data/kit/input_folders.h"

namespace zephra::tools::data {
namespace {

// Games are the one thing the weight tests need from a record; the rest keeps its defaults.
store::PlayerRecord Played(int games) {
  store::PlayerRecord p;
  p.BattingExtra[1].G = static_cast<std::int16_t>(games);
  return p;
}

// Each row walks a player's matching records newest first, as the tool
// does, and lists the weights it gives them.
TEST(WhatIfSeasonTest, EarlierSeasonsAreWeightedByModeAndWhatCameBefore) {
  struct Case {
    WhatIfMode Mode;
    // Seasons and Weights run in parallel and must be of equal length, as the loop uses one index
    // for both.
    std::vector<int> Seasons;
    std::vector<double> Weights;
  };
  const int y = 2026;
  // In a projection the first record weighs 1 and an older season takes a share of the sum so far:
  // .4 x 1 = .4, then .25 x 1.4 = .35, then .15 x 1.75 = .2625. A second record of the same latest
  // season weighs 1 again. In the other mode the short season's 40 games give 40 / 54 = .7407407
  // and the season before it weighs 1.
  const Case cases[] = {
      {WhatIfMode::Projection, {y - 1, y - 2, y - 3, y - 4}, {1, .4, .35, .2625}},
      {WhatIfMode::Projection, {y - 2, y - 3}, {1, .25}},
      {WhatIfMode::Projection, {y - 1, y - 1}, {1, 1}},
      {WhatIfMode::WhatIf, {y - 1, y - 2, y - 3, y - 4}, {0.7407407407407407, 1, 0.4895833, 0.3680035}},
  };
  for (const Case& c : cases) {
    double accumulated = 0;
    for (std::size_t i = 0; i < c.Seasons.size(); ++i) {
      const double f = EarlierRecordWeight(c.Mode, c.Seasons[i], y, accumulated, Played(40));
      EXPECT_NEAR(f, c.Weights[i], 1e-7) << "season " << c.Seasons[i];
      // The next weight depends on this sum, so records must be taken newest first and the sum
      // raised after the call.
      accumulated += f;
    }
  }
  EXPECT_EQ(EarlierRecordWeight(WhatIfMode::WhatIf, y - 1, y, 0, Played(0)), 0) << "no games in the short season";
  // The usual .4 x 1 for a season two years back, times .75, gives .3.
  EXPECT_NEAR(EarlierRecordWeight(WhatIfMode::Projection, 2018, 2020, 1, Played(1)), .3, 1e-9) << "x .75 in 2020";
}

TEST(WhatIfSeasonTest, ThePlayingTimeFactorFollowsTheShortSeasonsGames) {
  // The factor is not the plain ratio of games: 162 to 100 gives about 1.405 and not 1.62, and 8
  // to 100 gives .3026 and not .08. Equal games give 1.
  EXPECT_NEAR(PlayingTimeFactor(162, 100), 1.4054634, 1e-7);
  EXPECT_NEAR(PlayingTimeFactor(8, 100), .3026, 1e-9);
  EXPECT_NEAR(PlayingTimeFactor(100, 100), 1, 1e-9);
}

TEST(WhatIfSeasonTest, TheModeComesFromTheFolderName) {
  EXPECT_EQ(WhatIfModeOf("/s/BB2020-WHAT-IF"), WhatIfMode::WhatIf);
  // Neither the case of the letters nor a closing slash changes the mode.
  EXPECT_EQ(WhatIfModeOf("/s/bb2020-what-if/"), WhatIfMode::WhatIf);
  EXPECT_EQ(WhatIfModeOf("/s/BB2026-PROJECTION"), WhatIfMode::Projection);
}

class WhatIfSeasonRunTest : public test::DataTreeTest {};

// A projection: a rostered player found in the season before takes its
// lines; one found nowhere keeps his and is listed for review.
TEST_F(WhatIfSeasonRunTest, PlayersTakeTheirEarlierAveragesAndTheUnfoundAreListed) {
  test::OpenShippedDemoLeague(drive_);
  // A free agent, whom no team load touches afterwards.
  store::ReadLeaguePlayers();
  // One past the last player, so the write adds a record and replaces none.
  const int found = store::PlayerTables().LeaguePlayerCount + 1;
  store::PlayerRecord agent;
  agent.LastName = "Varrow";
  agent.FirstName = "Quen";
  agent.Bats = "R";
  agent.Throws = "R";
  agent.Team = store::kFreeAgentTeam;
  // A marker: the run is expected to bring it back to 0.
  agent.PitcherTypeDerived = 99;
  store::WritePlayer(found, agent);
  const int unfound = store::Teams(1).Roster[2];
  ASSERT_GT(unfound, 0);
  // The copy keeps name and hands, by which the tool can find him. The season line is not filled,
  // so the 400 at-bats and 27 home runs expected later must come from adding the splits, 100 + 300
  // and 7 + 20.
  store::PlayerRecord earlier = agent;
  earlier.Team = 1;
  earlier.Batting(1, 1).AB = 100;
  earlier.Batting(1, 2).AB = 300;
  earlier.Batting(1, 1).HR = 7;
  earlier.Batting(1, 2).HR = 20;
  earlier.PitcherType = 104;
  // One earlier season holds one record of him, so his average is that record's own values
  // whatever its weight.
  const std::filesystem::path folder = SeasonFolder(store::EditionYear - 1);
  std::filesystem::create_directories(folder);
  store::RecordFile(folder / store::kPlayerFile, store::kPlayerRecordLength).Write(1, earlier);
  // Must be read before the run, to show afterwards that a player found nowhere kept his lines.
  const store::PlayerRecord unfoundBefore = store::ReadPlayer(unfound);

  // With no answer prepared the tool gives up and returns false; the queued yes lets the second
  // call go through.
  EXPECT_FALSE(CreateWhatIfOrProjection(LeagueFolder(), talk_));
  talk_.Answers = {true};
  ASSERT_TRUE(CreateWhatIfOrProjection(LeagueFolder(), talk_));

  const store::PlayerRecord p = store::ReadPlayer(found);
  EXPECT_EQ(p.Batting(1, 1).AB, 100);
  EXPECT_EQ(p.Batting(1, 2).AB, 300);
  EXPECT_EQ(p.SeasonBatting.AB, 400) << "the splits' sum";
  EXPECT_EQ(p.SeasonBatting.HR, 27);
  EXPECT_EQ(p.PitcherType, 104) << "ratings are averaged too";
  EXPECT_EQ(p.PitcherTypeDerived, 0);
  const store::PlayerRecord kept = store::ReadPlayer(unfound);
  EXPECT_EQ(kept.SeasonBatting, unfoundBefore.SeasonBatting);
  EXPECT_EQ(kept.Range, unfoundBefore.Range);
  const std::vector<std::string> review = reports::ReadReportFileLines();
  // Fatal, since the next line indexes the list.
  ASSERT_GE(review.size(), 3u);
  EXPECT_EQ(review[0], "Possible Missing Players or Name Changes!");
  // The list gives last name, comma, first name, with no blank between.
  const std::string line = std::string(unfoundBefore.LastName.Str()) + "," + unfoundBefore.FirstName.Str();
  EXPECT_NE(std::find(review.begin(), review.end(), line), review.end()) << line;
  EXPECT_EQ(store::League().LeagueRules.RulesSeasonGames, 162);
  EXPECT_EQ(talk_.Said.back().Text, "Done with WHAT IF!");
}

}  // namespace
}  // namespace zephra::tools::data
