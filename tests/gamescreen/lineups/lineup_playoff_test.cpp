#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/parts/game_start_snapshot.h"
#include "game/state.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/lineups/lineup_panel.h"
#include "gamescreen/lineups/lineup_rows.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "lineup_fixture.h"
#include "store/state/cursors.h"
#include "store/setup/background_picture.h"
#include "store/setup/setup_state.h"

namespace zephra::gamescreen {
namespace {

// A playoff game: the batter at spot 1 came into it with a playoff line of
// 10 at-bats and 3 hits, and has since gone 2 for 4 with a home run, a
// double, 3 runs batted in and a stolen base.
class LineupPlayoffTest : public test::LineupFixture {
 protected:
  void SetUp() override {
    LineupFixture::SetUp();
    ResetScreenState();
    NamePositions();
    store::Sides().SideTeam[1] = 3;
    game::GameState& g = game::Game();
    g.PlayoffGame = true;
    game::GameCounts& c = g.Counts;
    c.Inning = 5;
    for (int spot = 1; spot <= 9; ++spot) {
      Batter(spot, "Hitter" + std::to_string(spot), 300);
      c.BattingOrder(kSide, spot) = spot;
      c.BattingOrderPosition(kSide, spot) = spot == 9 ? 1 : spot + 1;
    }
    Pitcher(9, "Starter", 30, 30);
    c.Fielders(kSide, 1) = 9;
    c.BattingSpot[kSide] = 2;
    GameScreen().SetRect(Item("TeamBox", kSide), {0, 0, 3600, 4200});
    store::PlayoffStatsRecord& playoffs = store::Sides().SidePlayoffStats(kSide, 1);
    auto& start = game::GameStart().PlayoffStatsAtGameStart(kSide, 1);
    start[1].AB = 4;
    start[1].H = 1;
    start[2].AB = 6;
    start[2].H = 2;
    start[2].HR = 1;
    playoffs.PlayoffBatting[1] = start[1];
    playoffs.PlayoffBatting[2] = start[2];
    playoffs.PlayoffBatting[2].AB += 4;
    playoffs.PlayoffBatting[2].H += 2;
    playoffs.PlayoffBatting[2].HR += 1;
    playoffs.PlayoffBatting[2].Doubles += 1;
    playoffs.PlayoffBatting[2].RBI += 3;
    game::GameStart().PlayoffExtraAtGameStart(kSide, 1).SB = 2;
    playoffs.PlayoffBattingExtra.SB = 3;
    // The game's own stat set, as the game credits it.
    Player(1).Batting(3, 2).AB = 4;
    Player(1).Batting(3, 2).H = 2;
    Player(1).Batting(3, 2).RBI = 3;
    Player(1).BattingExtra[3].R = 1;
  }

  std::string RowIn(int mode, int row) {
    store::Setup().LineupDisplayTypeSmall = static_cast<std::uint8_t>(mode);
    store::Cursor().CurrentSide = kSide;
    DisplayTeamLineups();
    return GameScreen().Get(Item("TeamLineup", LineupRow(kSide, row))).Caption;
  }
};

TEST_F(LineupPlayoffTest, ReplayModeShowsThePlayoffGamesCountsOnceHeBatted) {
  const std::string row = RowIn(1, 1);
  // At-bats, doubles and triples, home runs, runs batted in, the average, steals.
  EXPECT_EQ(row.substr(18, 19), "   4   1  0  1   3 ") << row;
  EXPECT_EQ(row.substr(row.size() - 4), "   1") << row;
  // Without an at-bat in this game: the name alone.
  EXPECT_EQ(RowIn(1, 2), " 2 R Hitter2 1B");
}

TEST_F(LineupPlayoffTest, GameStatsModeShowsThePlayoffAverage) {
  // 5 hits in 14 playoff at-bats.
  EXPECT_EQ(RowIn(4, 1).substr(17), "    4  1  2   3  .357");
  struct Case {
    int hits;
    int atBats;
    const char* shown;
  };
  for (const Case& k : {Case{5, 14, " .357"}, Case{1, 1, "1.000"}, Case{0, 7, " .000"}, Case{1, 20, " .050"},
                        Case{0, 0, " .000"}}) {
    EXPECT_EQ(PlayoffAverageText(k.hits, k.atBats), k.shown) << k.hits << "/" << k.atBats;
  }
}

TEST_F(LineupPlayoffTest, GameSummaryTellsThePlayoffGameWithThePlayoffHomeRunTotal) {
  EXPECT_EQ(RowIn(5, 1).substr(19), "2/4 HR(2) 2B  3-RBI SB");
  game::Game().PlayoffGame = false;
  // Outside playoffs the game's own stat set: no home run, no steal there.
  EXPECT_EQ(RowIn(5, 1).substr(19), "2/4 3-RBI");
}

TEST_F(LineupPlayoffTest, GrassLiesOnTheBackgroundTexture) {
  store::Setup().LineupDesignChoice = 5;
  RowIn(1, 1);
  EXPECT_EQ(GameScreen().Get(Item("TeamBox", kSide)).Picture, store::BackgroundPicture().string());
  store::Setup().LineupDesignChoice = 2;
  RowIn(1, 1);
  EXPECT_EQ(GameScreen().Get(Item("TeamBox", kSide)).Picture, "");
}

}  // namespace
}  // namespace zephra::gamescreen
