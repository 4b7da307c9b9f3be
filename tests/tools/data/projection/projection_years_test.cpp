/*
 * Checks the two tools that shift years in a projection: the first step, which moves the clubs on
 * by one season, and the correction, which sets clubs and players to fixed years after a question.
 * Setup lists the clubs in the league, and the tests reload teams or players after a run, so they
 * compare what was saved.
 */
#include "tools/data/projection/projection_years.h"

#include <gtest/gtest.h>

#include <vector>

#include "store/league/league_players.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/edition.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::tools::data {
namespace {

class ProjectionYearsTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    test::OpenShippedDemoLeague(drive_);
    for (const int t : store::kTeamNumbers) {
      if (store::Teams(t).InLeague == 1) clubs_.push_back(t);
    }
    ASSERT_FALSE(clubs_.empty());
  }

  // Returns the first record number on the roster, or 0 when the roster is empty.
  static int Rostered(int team) {
    for (int slot = 1; slot <= 100; ++slot) {
      if (store::Teams(team).Roster[slot] > 0) return store::Teams(team).Roster[slot];
    }
    return 0;
  }

  std::vector<int> clubs_;
};

TEST_F(ProjectionYearsTest, TheFirstStepMovesTheClubsOnASeasonAndClearsTheirPlayersReferences) {
  const int team = clubs_.front();
  const int number = Rostered(team);
  store::PlayerRecord p = store::ReadPlayer(number);
  // Kept from before the run, because the step must advance the club's season and leave the
  // player's alone.
  const int season = p.Season;
  p.AvailableToMonth = 6;
  p.DraftRound = 3;
  p.OriginalTeam = "NYA";
  // Set to 0 so that the 99 expected after the run cannot be a value left from before.
  p.OriginalTeamMarker = 0;
  p.PreviousTeam = "BOS";
  p.TradedFlag = 1;
  store::WritePlayer(number, p);
  const int teamSeason = store::Teams(team).Season;

  StepProjectionSeason(LeagueFolder(), talk_);

  store::LoadLeagueTeams();
  EXPECT_EQ(store::Teams(team).Season, teamSeason + 1);
  const store::PlayerRecord after = store::ReadPlayer(number);
  EXPECT_EQ(after.Season, season) << "the players' seasons stay";
  EXPECT_EQ(after.AvailableToMonth, 12);
  EXPECT_EQ(after.DraftRound, 0);
  EXPECT_EQ(after.OriginalTeam.Str(), "");
  EXPECT_EQ(after.OriginalTeamMarker, 99);
  EXPECT_EQ(after.PreviousTeam.Str(), "");
  EXPECT_EQ(after.TradedFlag, 0);
}

TEST_F(ProjectionYearsTest, TheYearCorrectionAsksThenSetsClubsToTheEditionAndEveryPlayerAYearBehind) {
  // With no answer queued the question counts as answered No, and the tool returns false.
  EXPECT_FALSE(CorrectProjectionYears(LeagueFolder(), talk_));
  EXPECT_EQ(talk_.Said.back().Text, "Correct Years? Projection Year= 2026");
  const int teamSeason = store::Teams(clubs_.front()).Season;
  store::LoadLeagueTeams();
  EXPECT_EQ(store::Teams(clubs_.front()).Season, teamSeason) << "answered No";

  // An extra club takes part too.
  store::Teams(201).InLeague = 1;
  store::Teams(201).City = "Extra";
  // Saved to disk, because the correction is given the folder and the clubs are loaded again after
  // it.
  store::WriteTeamRecord(201);
  clubs_.push_back(201);
  talk_.Answers = {true};
  ASSERT_TRUE(CorrectProjectionYears(LeagueFolder(), talk_));
  store::LoadLeagueTeams();
  for (const int t : clubs_) EXPECT_EQ(store::Teams(t).Season, store::EditionYear) << t;
  store::ReadLeaguePlayers();
  for (int n = 1; n <= store::PlayerTables().LeaguePlayerCount; ++n) {
    // One year behind the clubs, and checked for the whole player table, not just for rostered
    // players. The first mismatch ends the test.
    ASSERT_EQ(store::PlayerTables().LeaguePlayers(n).Season, store::EditionYear - 1) << "player " << n;
  }
}

}  // namespace
}  // namespace zephra::tools::data
