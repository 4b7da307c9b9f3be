#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/turns/game_over.h"
#include "game/state.h"
#include "store/setup/setup_state.h"
#include "support/recording/play_view_recorder.h"
#include "support/fixtures/store_test.h"

namespace zephra::engine {
namespace {

class EndRecorder : public test::PlayViewRecorder {
 public:
  void HideGameWindow() override { shown.emplace_back("hidden"); }
  void ShowGameDone() override { shown.emplace_back("game done"); }
  std::vector<std::string> shown;
};

// The remote saves nothing of the host's game: it hides its game window and
// shows the "Game Done" window, and a later game may show it again.
TEST(RemoteGameEndTest, TheRemoteHidesItsGameAndShowsGameDone) {
  test::ResetProgramState();
  EndRecorder view;
  game::GameState& g = game::Game();
  g.IsInternetClient = true;
  g.GameInProgress = true;
  g.GameWindowVisible = true;
  store::Setup().BoxScoreExtraOption = 0;
  EndRemoteGame();
  EXPECT_EQ(view.shown, (std::vector<std::string>{"hidden", "game done"}));
  EXPECT_FALSE(g.GameInProgress);
  EXPECT_FALSE(g.GameWindowVisible);
  EXPECT_FALSE(g.GameDoneShown);
  test::ResetProgramState();
}

}  // namespace
}  // namespace zephra::engine
