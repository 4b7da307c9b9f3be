/*
 * Times the pass that replaces player ids in a team's saved box files. A season of one-record
 * files is written once to a temporary folder. Before each round, with the clock stopped, the
 * team's own boxes are written afresh and the side, team, change flag and new ids are set again,
 * so each round starts from the same state.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "postgame/box_file/box_lines.h"
#include "postgame/box_file/box_player_ids.h"
#include "postgame/box_file/box_score_record.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::postgame {
namespace {

constexpr int kTeam = 7;
constexpr int kGames = 2430;  // a 30-club season of 162 games each

// A season's box files, one game in fifteen of the loaded team; each round
// the team's boxes carry the old ids again, so every one of them is rewritten.
void BM_CorrectPlayerIdsOverASeasonsBoxes(benchmark::State& state) {
  test::ResetProgramState();
  test::TempFolder folder;
  store::Folders().LeagueFolder = folder.Path();
  const auto box = [](int game) {
    BoxScoreRecord b;
    // Games 15, 30 and so on to 2430 are the team's, 162 in all. The other boxes draw side 1 from
    // teams 1 to 6 and side 2 from 11 to 16, so team 7 never appears in them.
    const bool ours = game % 15 == 0;
    b.Header.SideTeam[1] = static_cast<std::uint8_t>(ours ? 3 : 1 + game % 6);
    b.Header.SideTeam[2] = static_cast<std::uint8_t>(ours ? kTeam : 11 + game % 6);
    for (int side = 1; side <= 2; ++side) {
      for (int slot = 1; slot <= 20; ++slot) b.Game.UsedInGame(slot, side) = 1;
      // Old ids run from 101 to 120 on both sides; the new ones set below run from 501 to 520, so
      // the two ranges never overlap.
      for (int e = 1; e <= 20; ++e) b.Game.PlayerNumbers[BoxEntry(side, e)] = static_cast<std::int16_t>(100 + e);
    }
    return b;
  };
  const auto name = [](int game) { return "BOX" + std::to_string(game) + ".BOX"; };
  for (int game = 1; game <= kGames; ++game) {
    store::RecordFile(folder.Path() / name(game), kBoxRecordLength).Write(1, box(game));
  }
  for (auto _ : state) {
    state.PauseTiming();
    for (int game = 15; game <= kGames; game += 15) {
      store::RecordFile(folder.Path() / name(game), kBoxRecordLength).Write(1, box(game));
    }
    store::Cursor().CurrentSide = 2;
    store::Sides().SideTeam[2] = kTeam;
    store::Sides().PlayerIdsChanged = true;
    for (int slot = 1; slot <= 20; ++slot) store::Sides().NewPlayerIds[slot] = static_cast<std::int32_t>(500 + slot);
    state.ResumeTiming();
    CorrectPlayerIdInBoxFiles();
  }
  test::ResetProgramState();
}
BENCHMARK(BM_CorrectPlayerIdsOverASeasonsBoxes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::postgame
