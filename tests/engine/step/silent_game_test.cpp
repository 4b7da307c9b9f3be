#include <gtest/gtest.h>

#include "engine/step/play_next_pitch.h"
#include "game/state.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/recording/recording_media_players.h"

namespace zephra::engine {
namespace {

class SilentGameTest : public test::DataTreeTest {};

// Every sound switched on at full volume, with a person managing the home
// side: a game played without a screen still starts no sound.
TEST_F(SilentGameTest, AGameWithoutAScreenMakesNoMediaCall) {
  test::RecordingMediaPlayers players;
  store::SeedRandom(2024);
  test::SetUpDemoGame(drive_, 1, 41, game::ManagerType::Computer);
  store::Ballparks().CurrentPark = store::Teams(41).HomePark;
  store::SetupRecord& prefs = store::Setup();
  prefs.SoundEffectsOn = 1;
  prefs.Volume0 = prefs.Volume1 = prefs.Volume2 = prefs.Volume3 = prefs.Volume4 = prefs.Volume6 = 100;
  prefs.PlateMusicChoice = 3;
  prefs.HomeTeamVictorySong = 1;
  game::GameState& g = game::Game();
  g.PlayWithoutScreen = true;
  int steps = 0;
  while (!g.GameOver && steps < 5000) {
    PlayNextPitch();
    ++steps;
  }
  EXPECT_TRUE(g.GameOver);
  EXPECT_TRUE(players.Calls.empty()) << players.Calls.front();
}

}  // namespace
}  // namespace zephra::engine
