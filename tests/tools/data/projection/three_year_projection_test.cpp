/*
 * Tests how a player's current season is blended with earlier ones: the weight of an earlier
 * record, the test for whether it belongs to the player, and the folder it is read from. A last
 * test joins the three on a demo league, placing an earlier player file beside the league folder,
 * running the projection and reading the results back from disk.
 */
#include "tools/data/projection/three_year_projection.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "store/league/league_players.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::tools::data {
namespace {

// Two calls give the same name, hands, age and team, so a test can change one field and know that
// it decides the result. Counts must fit in 16 bits.
store::PlayerRecord Batter(int atBats, int outs = 0) {
  store::PlayerRecord p;
  p.LastName = "Varrow";
  p.FirstName = "Quen";
  p.Bats = "R";
  p.Throws = "R";
  p.Age = 30;
  p.Team = 4;
  p.SeasonBatting.AB = static_cast<std::int16_t>(atBats);
  p.Pitching[1].Outs = static_cast<std::int16_t>(outs);
  return p;
}

TEST(ThreeYearProjectionTest, PlayingTimeScalesTheBaseWeightWithinItsBounds) {
  // The weight is the base times earlier over current playing time: 150 / 500 gives .3. The next
  // line's 900 / 500 would be 1.8 and is held at 1.7.
  EXPECT_DOUBLE_EQ(EarlierSeasonWeight(.4, Batter(500), Batter(150)), .4 * .3);
  EXPECT_DOUBLE_EQ(EarlierSeasonWeight(.4, Batter(500), Batter(900)), .4 * 1.7);
  EXPECT_DOUBLE_EQ(EarlierSeasonWeight(.25, Batter(500), Batter(400)), .25 * .8);
  // At-bats would give 0 / 10 here, so .5 can come only from the outs, 300 / 600.
  EXPECT_DOUBLE_EQ(EarlierSeasonWeight(.4, Batter(10, 600), Batter(0, 300)), .4 * .5) << "a pitcher by his outs";
  // With no current playing time there is nothing to divide by, and the base weight stands
  // unscaled.
  EXPECT_DOUBLE_EQ(EarlierSeasonWeight(.15, Batter(0, 0), Batter(300)), .15) << "no playing time: the base weight";
}

TEST(ThreeYearProjectionTest, AnEarlierRecordMatchesByTeamNamesHandsAndAge) {
  const store::PlayerRecord player = Batter(500);
  store::PlayerRecord earlier = Batter(400);
  earlier.LastName = "VARROW";
  // A gap of six years either way is not what is tried here, just the older side: 36 against 30
  // passes and 37 fails.
  earlier.Age = 36;
  EXPECT_TRUE(IsEarlierSeasonOf(earlier, player)) << "ages 30 and 36, names in any case";
  earlier.Age = 37;
  EXPECT_FALSE(IsEarlierSeasonOf(earlier, player));
  // Back to an accepted age, so that the refusal below is due to the team alone.
  earlier.Age = 29;
  earlier.Team = 0;
  EXPECT_FALSE(IsEarlierSeasonOf(earlier, player)) << "team 0 never matches";
  earlier.Team = 99;
  EXPECT_TRUE(IsEarlierSeasonOf(earlier, player));
  // Team 99 has just matched, so the throwing hand is the one thing that can turn the answer.
  earlier.Throws = "L";
  EXPECT_FALSE(IsEarlierSeasonOf(earlier, player));
}

TEST(ThreeYearProjectionTest, TheSiblingFolderHasTheSeasonInPlaceOfItsLastFourCharacters) {
  EXPECT_EQ(SeasonSiblingFolder("/data/Seasons/BB2025", 2024), std::filesystem::path("/data/Seasons/BB2024"));
  // The closing slash has to go before the four characters are replaced, or "025/" would be cut
  // instead of "2025".
  EXPECT_EQ(SeasonSiblingFolder("/data/Seasons/BB2025/", 2022), std::filesystem::path("/data/Seasons/BB2022"));
}

class ThreeYearProjectionRunTest : public test::DataTreeTest {};

// The player of two clubs in the season before is blended with the later
// record of the file only; his season and age move on.
TEST_F(ThreeYearProjectionRunTest, RosteredPlayersAreBlendedWithTheirLastEarlierRecord) {
  test::OpenShippedDemoLeague(drive_);
  const int number = store::Teams(1).Roster[1];
  ASSERT_GT(number, 0);
  store::PlayerRecord p = store::ReadPlayer(number);
  // With 500 at-bats and no outs he is weighed as a batter.
  p.SeasonBatting.AB = 500;
  p.Pitching[1].Outs = 0;
  store::WritePlayer(number, p);
  // Read before the run, because the tool moves the league's season on. The season before the
  // projected one is thus the league's present number.
  const int season = store::Teams(1).Season + 1;

  // The two records differ in at-bats so that the result tells which was used. The second weighs
  // .4 x 150 / 500 = .12 and gives 440 + 18 = 458; the first would weigh .4 x 1.7 = .68 and give
  // 160 + 612 = 772.
  store::PlayerRecord first = p;
  first.Team = 3;
  first.SeasonBatting.AB = 900;
  store::PlayerRecord second = p;
  second.Team = 5;
  second.SeasonBatting.AB = 150;
  const std::filesystem::path earlier = SeasonSiblingFolder(store::Folders().LeagueFolder, season - 1);
  std::filesystem::create_directories(earlier);
  store::RecordFile file(earlier / store::kPlayerFile, store::kPlayerRecordLength);
  file.Write(1, first);
  file.Write(2, second);

  ThreeYearWeightedProjection(LeagueFolder(), talk_);

  const store::PlayerRecord after = store::ReadPlayer(number);
  EXPECT_EQ(after.SeasonBatting.AB, 458) << "Int(500 x .88 + 150 x .12 + .5)";
  EXPECT_EQ(after.Season, season);
  EXPECT_EQ(after.Age, p.Age + 1);
  // The team tables are loaded again, so the season checked is the one on disk.
  store::LoadLeagueTeams();
  EXPECT_EQ(store::Teams(1).Season, season);
  // The text compared is exactly 40 characters long; whatever the message says after it is left
  // open.
  EXPECT_EQ(talk_.Said.back().Text.substr(0, 40), "Three Year Weighted Projection Complete!");
}

}  // namespace
}  // namespace zephra::tools::data
