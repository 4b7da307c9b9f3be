/*
 * Posts one finished playoff game from the shared state and checks the club totals, the bracket in
 * memory and the bracket read back from disk. SetUp has to agree across several tables, because
 * the teams on the sides, in the series and on the player records are matched by number. A second
 * test covers the choice of travel pattern by series length.
 */
#include "postgame/playoffs/playoff_posting.h"

#include <gtest/gtest.h>

#include "game/state.h"
#include "postgame/state.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "support/fixtures/store_test.h"

namespace zephra::postgame {
namespace {

// Game 3 of series 2 of bracket 2, a best of five: Boston (team 5) visits
// New York (team 44) and wins 6-2.
class PlayoffPostingTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Folders().LeagueFolder = folder_.Path();
    store::LeagueTables& league = store::League();
    league.CurrentBracket = 2;
    store::PlayoffsRecord& b = league.Playoffs[2];
    // Three wins take the round, which makes it a best of five and selects TravelPattern5.
    b.RoundWins[1] = 3;
    b.SeriesTeamA[2] = 44;
    b.SeriesTeamB[2] = 5;
    b.SeriesWinsA[2] = 1;
    b.SeriesWinsB[2] = 1;
    // The visitors are the series' second team, so their victory must raise SeriesWinsB from 1 to
    // 2. Crediting by side instead of by team number would raise the wrong count.
    store::Sides().SideTeam[1] = 5;
    store::Sides().SideTeam[2] = 44;
    store::Teams(5).City = "Boston";
    store::Teams(44).City = "New York";
    for (int side = 1; side <= 2; ++side) {
      store::PlayerRecord& p = store::Sides().SidePlayers(side, 1);
      // Players are summed only when their team matches the club, so without this the 7 hits would
      // not reach the totals.
      p.Team = static_cast<std::int16_t>(store::Sides().SideTeam[side]);
      store::Sides().SidePlayoffStats(side, 1).PlayoffBatting[2].H = 7;
    }
    game::GameState& g = game::Game();
    g.PlayoffGame = true;
    g.PlayoffSeriesIndex = 2;
    g.PlayoffRound = 1;
    g.CurrentMonth = 10;
    g.CurrentDay = 8;
    g.Counts.TeamRuns[1] = 6;
    g.Counts.TeamRuns[2] = 2;
    Box().BoxFileName = "BOX301";
    // The cursor stands on the home club, whose totals are the ones expected to change. Both clubs
    // have a player with 7 hits, so the 0 for team 5 shows that the visitors were left out.
    store::Cursor().CurrentSide = 2;
    store::Cursor().CurrentTeam = 44;
  }
};

// Only the home club's totals are summed; the series gains the visitors'
// win and its game, and the bracket alone is written.
TEST_F(PlayoffPostingTest, TheHomeTotalsTheSeriesAndTheBracket) {
  store::League().LeagueRules.TravelPattern5 = 1;  // a travel day after games 2 and 4
  PostPlayoffGame();
  EXPECT_EQ(store::TeamBatting(store::PlayoffTeamStats(44), 2, 2).H, 7);
  EXPECT_EQ(store::TeamBatting(store::PlayoffTeamStats(5), 2, 2).H, 0);
  const store::PlayoffsRecord& b = store::League().Playoffs[2];
  EXPECT_EQ(b.SeriesWinsB[2], 2);
  // This is the third game, and the pattern travels after the second and fourth, so play goes on
  // the next day: 8 becomes 9.
  EXPECT_EQ(b.NextGameDay[2], 9);
  EXPECT_EQ(b.GameResults[store::GameEntry(2, 3)].Str(), "Boston 6 New York 2");
  // One win each before this game makes it game 3, so result and box file are filed under series
  // 2, game 3.
  EXPECT_EQ(b.GameBoxFiles[store::GameEntry(2, 3)].Str(), "BOX301");
  // Reads the records from the file itself, since the checks above see only memory. Record 1 must
  // still show no wins.
  const store::RecordFile file(folder_.Path() / store::kPlayoffsFile, store::kPlayoffsRecordLength);
  EXPECT_EQ(file.Read<store::PlayoffsRecord>(2).SeriesWinsB[2], 2);
  EXPECT_EQ(file.Read<store::PlayoffsRecord>(1).SeriesWinsB[2], 0);
}

TEST_F(PlayoffPostingTest, EachSeriesLengthReadsItsOwnFormatOption) {
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  rules.TravelPattern3 = 1;
  rules.TravelPattern5 = 2;
  rules.TravelPattern7 = 3;
  rules.TravelPattern9 = 4;
  // Each pattern has a different value, so a mix-up shows. Two wins mean a best of three and read
  // 1, three wins read 2, four read 3 and five read 4. One win and six wins have no pattern and
  // give 0.
  const int expected[] = {0, 1, 2, 3, 4, 0};
  for (int wins = 1; wins <= 6; ++wins) EXPECT_EQ(PlayoffFormatOption(wins), expected[wins - 1]) << wins;
}

}  // namespace
}  // namespace zephra::postgame
