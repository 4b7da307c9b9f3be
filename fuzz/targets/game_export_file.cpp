// A game export file (".BBX") from another league member: each game read
// back by the import's reader, checked as a box to post, and given the
// fixes and the schedule match of the import, as far as the import goes
// before it writes.
#include <algorithm>

#include "engine/start/initialize_game.h"
#include "engine/step/play_next_pitch.h"
#include "exchange/files/export/game_export.h"
#include "exchange/files/import/box_preparation.h"
#include "exchange/files/import/exported_game_reader.h"
#include "exchange/files/import/schedule_match.h"
#include "exchange/files/posting/imported_game_posting.h"
#include "fuzz/harness/target.h"
#include "game/state.h"
#include "loading/team_load.h"
#include "manager/lineups/starting_lineups.h"
#include "postgame/box_file/box_score_file.h"
#include "postgame/state.h"
#include "store/files/file_layer.h"
#include "store/state/state.h"

namespace zephra::fuzz {
namespace {

constexpr const char* kExportName = "FUZZ.BBX";
// Two whole games and the start of a third reach every branch of the count.
constexpr std::size_t kLongest = 2 * exchange::files::kExportGameLength + 40000;
constexpr int kGamesRead = 3;

std::filesystem::path ExportPath() { return store::Folders().LeagueFolder / kExportName; }

void LoadSide(int side, int team) {
  store::Cursor().CurrentTeam = team;
  store::Cursor().CurrentSide = side;
  store::Sides().SideTeam[side] = team;
  loading::LoadTeam(store::Cursor().CurrentTeam, store::Cursor().CurrentSide);
}

// A computer game between two demo teams played to its end; its box file
// as the one game of an export file.
void WriteExportedGame() {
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
  postgame::Box().BoxFileName = "FUZZ";
  postgame::SaveBoxScore();
  std::vector<std::uint8_t> bytes;
  store::Files().Read(store::Folders().LeagueFolder / "FUZZ.BOX", 0, exchange::files::kExportGameLength, bytes);
  store::Files().Replace(ExportPath(), bytes);
}

void ReadExport() {
  const int count = exchange::files::ExportedGameCount(ExportPath());
  postgame::BoxScoreState& box = postgame::Box();
  for (int j = 1; j <= std::min(count, kGamesRead); ++j) {
    if (!exchange::files::ReadExportedGame(ExportPath(), j, box)) continue;
    if (!exchange::files::ImportedBoxFault(box.CurrentBoxScore).empty()) continue;
    exchange::files::MarkDefenceBlock(box.CurrentBoxScore);
    exchange::files::FillMissingDecisions(box.CurrentBoxScore);
    exchange::files::SettlePlayoffMark(box.CurrentBoxScore, 1003);
    exchange::files::MatchSchedule(box.CurrentBoxScore);
  }
}

const Registration kTarget(__FILE__, {.Where = Folder::League,
                                      .File = kExportName,
                                      .MaxLength = kLongest,
                                      .Use = [](auto) { ReadExport(); },
                                      .MoreSeeds = [] {
                                        return std::vector<Bytes>{
                                            WrittenFile(Folder::League, kExportName, &WriteExportedGame)};
                                      }});

}  // namespace
}  // namespace zephra::fuzz
