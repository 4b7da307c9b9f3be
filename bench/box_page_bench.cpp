/*
 * Times the drawing of one box page tab. The page text is read from a file and the page filled
 * once, so each round costs just the draw call. The two team records and the setup are
 * program-wide state, which is why it is reset both before and after the run.
 */
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "reports/box_page/box_drawing.h"
#include "reports/box_page/box_labels.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_state.h"
#include "support/source_folders.h"
#include "support/fixtures/store_test.h"

namespace zephra::reports {
namespace {

// The "Complete" tab of the eleven-inning golden page, drawn again and again
// as a tab change draws it.
void BM_DrawCompleteBoxTab(benchmark::State& state) {
  test::ResetProgramState();
  std::ifstream in(test::SourceFolder() / "tests" / "postgame" / "text_box" / "eleven_inning_game.txt",
                   std::ios::binary);
  // Page lines count from 1: the vector starts with one empty element, so the first line read
  // lands at index 1.
  std::vector<std::string> lines(1);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  store::Teams(3).City = "Harborview";
  store::Teams(3).HomeBackColor = 0x202080;
  store::Teams(44).City = "Quarrytown";
  store::Teams(44).HomeBackColor = 0x208020;
  BoxPage page;
  page.SideTeam[1] = 3;
  page.SideTeam[2] = 44;
  page.Lines = lines;
  const BoxPageGeometry geometry{14678, 6000, 3600, 600};
  for (auto _ : state) {
    DisplayBoxScore2014(page, 1, geometry);
    benchmark::DoNotOptimize(page.ScratchVariant);
  }
  // Read after the loop, so it shows what the last draw left.
  state.counters["labels"] = page.ScratchVariant;
  test::ResetProgramState();
}
BENCHMARK(BM_DrawCompleteBoxTab)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zephra::reports
