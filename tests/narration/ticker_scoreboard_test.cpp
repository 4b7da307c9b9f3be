/*
 * Fills the ticker by hand and checks the rows the scoreboard builds from it. The fixture names
 * six teams, puts teams 1 and 2 in the current game and sets its clock to 1400. Add then appends
 * records to the shared ticker, and TickerScoreboardRows, which takes no arguments, works from
 * that shared state. A listed game takes three rows: score and pitchers, highlights, then a
 * spacer.
 */
#include "narration/ticker/ticker_scoreboard.h"

#include <gtest/gtest.h>

#include "game/state.h"
#include "narration/ticker/league_ticker.h"
#include "store/state/game_facts.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"
#include "support/fixtures/store_test.h"

namespace zephra::narration {
namespace {

class TickerScoreboardTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // Teams count from 1, so slot 0 is only a filler that keeps index and team number equal.
    const char* cities[] = {"", "Boston", "Chicago", "Denver", "Erie", "Fresno", "Gary"};
    const char* abbreviations[] = {"", "BOS", "CHI", "DEN", "ERI", "FRE", "GAR"};
    for (int t = 1; t <= 6; ++t) {
      store::Teams(t).City.Set(cities[t]);
      store::Teams(t).Abbreviation.Set(abbreviations[t]);
    }
    store::Sides().SideTeam[1] = 1;
    store::Sides().SideTeam[2] = 2;
    game::Game().Rules.GameClock = 1400;
  }

  static void Add(int game, int clock, int visitors, int home, bool final, int inning = 5) {
    store::TickerRecord r;
    r.GameNumber = static_cast<std::int16_t>(game);
    r.Clock = static_cast<std::int16_t>(clock);
    r.Inning = static_cast<std::uint8_t>(inning);
    // Side 2 at bat shows as "B" before the inning, as in "B6" below.
    r.SideAtBat = 2;
    r.Final = final ? 1 : 0;
    r.VisitorTeam = static_cast<std::uint8_t>(visitors);
    r.HomeTeam = static_cast<std::uint8_t>(home);
    r.VisitorRuns = 3;
    r.HomeRuns = 0;
    r.VisitorPitcher.Set("Smith(2-1)");
    r.HomePitcher.Set("Jones(1-4)");
    r.BattingHighlight.Set("Lee 2-3, HR");
    r.PitchingHighlight.Set("Smith 6 IP");
    Ticker().TickerList.push_back(r);
    // The count is stored apart from the list, so it is brought up to date after each push.
    Ticker().TickerCount = static_cast<int>(Ticker().TickerList.size());
  }
};

// Game 7 has two final records but is listed once. Game 8 is dropped because team 1 is in the
// current game, and game 9 is shown from its 1400 record, in inning 6 rather than 5. Two games of
// three rows make six.
TEST_F(TickerScoreboardTest, AFinishedGameIsListedOnceAndThisGamesTeamsNever) {
  Add(7, 1300, 3, 4, true, 9);
  Add(7, 1400, 3, 4, true, 9);
  Add(8, 1400, 1, 5, false);  // this game's visitors
  Add(9, 1355, 5, 6, false);  // not at this clock
  Add(9, 1400, 5, 6, false, 6);
  const std::vector<ScoreboardRow> rows = TickerScoreboardRows();
  ASSERT_EQ(rows.size(), 6u);
  // A final game shows " F" in place of its inning, here 9.
  EXPECT_EQ(rows[0].Inning, " F");
  EXPECT_EQ(rows[0].Score, " Denver 3 Erie 0");
  EXPECT_EQ(rows[0].Pitching, "DEN: Smith(2-1)    ERI: Jones(1-4)");
  EXPECT_EQ(rows[1].Score, " Lee 2-3, HR");
  EXPECT_EQ(rows[1].Pitching, " Smith 6 IP");
  EXPECT_TRUE(rows[2].Spacer);
  EXPECT_EQ(rows[3].Inning, "B6");
  EXPECT_EQ(rows[3].Score, " Fresno 3 Gary 0");
}

TEST_F(TickerScoreboardTest, AnEmptyTickerOrAnInternetGameListsNothing) {
  EXPECT_TRUE(TickerScoreboardRows().empty());
  Add(7, 1400, 3, 4, false);
  // This record has the current clock and two other teams, so the internet flag is what empties
  // the list.
  game::Game().IsInternetHost = true;
  EXPECT_TRUE(TickerScoreboardRows().empty());
}

}  // namespace
}  // namespace zephra::narration
