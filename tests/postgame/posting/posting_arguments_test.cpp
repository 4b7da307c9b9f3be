#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/step/play_next_pitch.h"
#include "game/state.h"
#include "postgame/game_posting.h"
#include "store/basics/random.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"

namespace zephra::postgame {
namespace {

namespace fs = std::filesystem;

class PostingArgumentsTest : public test::DataTreeTest {};

// The posting takes the side it posts: a cursor left on another side and
// team by the caller neither steers it nor is changed by it.
TEST_F(PostingArgumentsTest, TheSideGivenIsPostedWhateverTheCursorHolds) {
  test::SetUpDemoGame(drive_, 1, 41, game::ManagerType::Computer);
  game::GameState& g = game::Game();
  g.CurrentScheduleGame = 1;
  const fs::path scores = store::Folders().LeagueFolder / "BBSCORES";
  test::WriteRaw(scores, "");
  const int winsBefore = store::Teams(1).Wins + store::Teams(41).Wins;
  store::SeedRandom(7);
  g.PlayWithoutScreen = true;
  for (int steps = 0; !g.GameOver && steps < 5000; ++steps) engine::PlayNextPitch();
  ASSERT_TRUE(g.GameOver);
  g.GameInProgress = true;

  store::Cursors& cursor = store::Cursor();
  for (int side = 1; side <= 2; ++side) {
    cursor.CurrentSide = 3;
    cursor.CurrentTeam = 7;
    ProcessGameOver(store::Sides().SideTeam[side], side);
    EXPECT_EQ(cursor.CurrentSide, 3) << "side " << side;
    EXPECT_EQ(cursor.CurrentTeam, 7) << "side " << side;
  }
  // One played game, written once the home side is posted, in its whole slot.
  EXPECT_EQ(test::ReadRaw(scores).size(), 1000u);
  EXPECT_EQ(store::Teams(1).Wins + store::Teams(41).Wins, winsBefore + 1);
}

}  // namespace
}  // namespace zephra::postgame
