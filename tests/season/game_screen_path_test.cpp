#include <gtest/gtest.h>

#include "game/state.h"
#include "gamescreen/screen_services.h"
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
// was played to its end on the game screen. The game screen records what it
// is handed when it shows.
class GameScreenPathTest : public test::TinySeasonTest {
 protected:
  void SetUp() override {
    TinySeasonTest::SetUp();
    ResetSeasonState();
    saved_ = gamescreen::ScreenServiceTable().ShowGameWindow;
    shown = 0;
    gamescreen::ScreenServiceTable().ShowGameWindow = [] {
      ++shown;
      setUpAtShow = gamescreen::Screen().PregameSetupDone;
    };
  }
  void TearDown() override {
    gamescreen::ScreenServiceTable().ShowGameWindow = saved_;
    gamescreen::Screen() = {};
    ResetSeasonState();
    TinySeasonTest::TearDown();
  }

  static inline int shown = 0;
  static inline bool setUpAtShow = true;
  void (*saved_)() = nullptr;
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
  ASSERT_EQ(shown, 1);
  EXPECT_FALSE(setUpAtShow) << "the game preferences show before this game";
}

}  // namespace
}  // namespace zephra::season
