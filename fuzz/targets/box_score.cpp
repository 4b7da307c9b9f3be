// The box-score file of a played game: its six records read back into the
// game state (the box screens and the game restore), and its first record
// read in the short form the league's box lists use.
#include "engine/start/initialize_game.h"
#include "engine/step/play_next_pitch.h"
#include "fuzz/harness/target.h"
#include "game/state.h"
#include "loading/team_load.h"
#include "manager/lineups/starting_lineups.h"
#include "postgame/box_file/box_lines.h"
#include "postgame/box_file/box_score_file.h"
#include "postgame/state.h"
#include "store/state/state.h"

namespace zephra::fuzz {
namespace {

constexpr const char* kBoxName = "FUZZ";

void LoadSide(int side, int team) {
  store::Cursor().CurrentTeam = team;
  store::Cursor().CurrentSide = side;
  store::Sides().SideTeam[side] = team;
  loading::LoadTeam(store::Cursor().CurrentTeam, store::Cursor().CurrentSide);
}

// A computer game between two demo teams played to its end, its box written
// under the target's name.
void WritePlayedGame() {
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
  for (int steps = 0; !g.GameOver && steps < 5000; ++steps) engine::PlayNextPitch();
  postgame::Box().BoxFileName = kBoxName;
  postgame::SaveBoxScore();
}

void ReadBox() {
  game::GameState& g = game::Game();
  g.RestoringGame = g.AutoSavingGame = false;
  postgame::BoxScoreState& box = postgame::Box();
  box.BoxFileName = kBoxName;
  box.BoxHeaderOnly = false;
  box.GameYear = 2004;  // the current format, whatever the league's season
  postgame::LoadBoxScore();
  postgame::ReadBoxScoreSummary();
}

const Registration kTarget(__FILE__, {.Where = Folder::League,
                                      .File = "FUZZ.BOX",
                                      .MaxLength = postgame::kBoxRecordCount * postgame::kBoxRecordLength,
                                      .Use = [](auto) { ReadBox(); },
                                      .MoreSeeds = [] {
                                        return std::vector<Bytes>{
                                            WrittenFile(Folder::League, "FUZZ.BOX", &WritePlayedGame)};
                                      }});

}  // namespace
}  // namespace zephra::fuzz
