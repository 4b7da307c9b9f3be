// The box-score file of a played game: its six records read back into the
// game state (the box screens and the game restore), and its first record
// read in the short form the league's box lists use.
#include "fuzz/harness/program_steps.h"
#include "fuzz/harness/target.h"
#include "game/state.h"
#include "postgame/box_file/box_lines.h"
#include "postgame/box_file/box_score_file.h"
#include "postgame/state.h"
#include "store/state/state.h"

namespace zephra::fuzz {
namespace {

constexpr const char* kBoxName = "FUZZ";

void WritePlayedGame() { PlayDemoGame(kBoxName); }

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
