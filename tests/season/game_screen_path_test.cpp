#include <gtest/gtest.h>

#include "game/state.h"
#include "gamescreen/screen_state.h"
#include "season/autoplay/autoplay_run.h"
#include "season/autoplay/autoplay_state.h"
#include "season/state.h"
#include "store/league/league_tables.h"
#include "store/records/league/schedule_record.h"
#include "tiny_season_test.h"

namespace zephra::season {
namespace {

// A scheduled game with a human manager, taken by a run after another game
// was played to its end on the game screen.
class GameScreenPathTest : public test::TinySeasonTest {
 protected:
  void SetUp() override {
    TinySeasonTest::SetUp();
    ResetSeasonState();
  }
  void TearDown() override {
    gamescreen::Screen() = {};
    ResetSeasonState();
    TinySeasonTest::TearDown();
  }
};

TEST_F(GameScreenPathTest, AHumanGameAsksTheGamePreferencesAgain) {
  store::ScheduleRecord& game = store::League().Schedule[1];
  game.ManagerType[2].bytes[0] = 'H';
  store::SetStatus(game, 'N');
  // What the last game on the game screen left.
  gamescreen::Screen().PregameSetupDone = true;
  StartRun();
  EXPECT_EQ(game::Game().CurrentScheduleGame, 1);
  EXPECT_FALSE(RunState().AutoPlayTimerOn) << "the run stops with a game on the screen";
  EXPECT_FALSE(gamescreen::Screen().PregameSetupDone) << "the game preferences show before this game";
}

}  // namespace
}  // namespace zephra::season
