/*
 * Drives loading, play and saving by setting the shared cursor, side and game state first and then
 * calling the program's own steps, in the order a game needs them.
 */
#include "fuzz/harness/program_steps.h"

#include "engine/start/initialize_game.h"
#include "engine/step/play_next_pitch.h"
#include "game/state.h"
#include "loading/team_load.h"
#include "manager/lineups/starting_lineups.h"
#include "postgame/box_file/box_score_file.h"
#include "postgame/state.h"
#include "store/league/schedule/schedule.h"
#include "store/records/league/game_score_record.h"
#include "store/records/record_file.h"
#include "store/state/state.h"

namespace zephra::fuzz {

void LoadGameSide() {
  store::Cursor().CurrentTeam = kLoadedTeam;
  store::Cursor().CurrentSide = 1;
  store::Sides().SideTeam[1] = kLoadedTeam;
  loading::LoadTeam(store::Cursor().CurrentTeam, store::Cursor().CurrentSide);
}

namespace {

// The cursor and the side's team are set before the load, so they agree with the arguments
// LoadTeam gets.
void LoadSide(int side, int team) {
  store::Cursor().CurrentTeam = team;
  store::Cursor().CurrentSide = side;
  store::Sides().SideTeam[side] = team;
  loading::LoadTeam(store::Cursor().CurrentTeam, store::Cursor().CurrentSide);
}

}  // namespace

void PlayDemoGame(const char* boxName) {
  game::GameState& g = game::Game();
  g.GameInProgress = true;
  g.GameType = game::GameKind::League;
  g.CurrentMonth = 5;
  g.CurrentDay = 1;
  LoadSide(1, 1);
  LoadSide(2, 41);
  engine::InitializeGame();
  g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Computer;
  manager::SetGameLineups();
  g.PlayWithoutScreen = true;
  // The cap ends the loop after 5,000 calls even if GameOver is never set; the box is then saved
  // as the game stands.
  for (int steps = 0; !g.GameOver && steps < 5000; ++steps) engine::PlayNextPitch();
  postgame::Box().BoxFileName = boxName;
  postgame::SaveBoxScore();
}

void WriteFirstScores() {
  store::LoadSchedule();
  store::RecordFile file(store::Folders().LeagueFolder / store::kGameScoresFile, store::kGameScoreRecordLength);
  // Game g goes to record g with g runs in Runs[1]: record 3 is the third scheduled game with 3
  // runs there, so the four records can be told apart.
  for (int g = 1; g <= 4; ++g) {
    store::GameScoreRecord score;
    score.Game = store::League().Schedule[g];
    score.Game.Status.Set("P");
    score.Game.Runs[1] = static_cast<std::uint8_t>(g);
    file.Write(g, score);
  }
}

}  // namespace zephra::fuzz
