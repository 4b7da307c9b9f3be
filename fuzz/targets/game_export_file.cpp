// A game export file (".BBX") from another league member: each game read
// back by the import's reader, checked whole and as a box to post, and
// given the fixes and the schedule match of the import, as far as the
// import goes before it writes.
#include <algorithm>

#include "exchange/files/export/game_export.h"
#include "exchange/files/import/box_preparation.h"
#include "exchange/files/import/exported_game_reader.h"
#include "exchange/files/import/schedule_match.h"
#include "exchange/files/posting/imported_game_posting.h"
#include "fuzz/harness/program_steps.h"
#include "fuzz/harness/target.h"
#include "game/state.h"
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

// A computer game between two demo teams played to its end; its box file
// as the one game of an export file.
void WriteExportedGame() {
  PlayDemoGame("FUZZ");
  std::vector<std::uint8_t> bytes;
  store::Files().Read(store::Folders().LeagueFolder / "FUZZ.BOX", 0, exchange::files::kExportGameLength, bytes);
  store::Files().Replace(ExportPath(), bytes);
}

void ReadExport() {
  const int count = exchange::files::ExportedGameCount(ExportPath());
  postgame::BoxScoreState& box = postgame::Box();
  for (int j = 1; j <= std::min(count, kGamesRead); ++j) {
    if (!exchange::files::ReadExportedGame(ExportPath(), j, box)) continue;
    if (!exchange::files::ExportedGameWhole(ExportPath(), j)) continue;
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
