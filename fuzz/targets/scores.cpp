// "BBSCORES": the played games, read with the schedule, which takes back
// their results, and by the team loader for the days a team played.
#include "fuzz/harness/program_steps.h"
#include "fuzz/harness/target.h"
#include "store/league/schedule.h"
#include "store/records/game_score_record.h"
#include "store/records/record_file.h"
#include "store/state.h"

namespace zephra::fuzz {
namespace {

// The demo league has played no game: its first scheduled games stand in.
void WriteFirstGames() {
  store::LoadSchedule();
  store::RecordFile file(store::Folders().LeagueFolder / store::kGameScoresFile, store::kGameScoreRecordLength);
  for (int g = 1; g <= 4; ++g) {
    store::GameScoreRecord score;
    score.Game = store::League().Schedule[g];
    score.Game.Status.Set("P");
    score.Game.Runs[1] = static_cast<std::uint8_t>(g);
    file.Write(g, score);
  }
}

const Registration kTarget(__FILE__, {.Where = Folder::League,
                                      .File = store::kGameScoresFile,
                                      .MaxLength = 8 * store::kGameScoreRecordLength,
                                      .Use = [](auto) {
                                        store::LoadSchedule();
                                        LoadGameSide();
                                      },
                                      .MoreSeeds = [] {
                                        return std::vector<Bytes>{
                                            WrittenFile(Folder::League, store::kGameScoresFile, &WriteFirstGames)};
                                      }});

}  // namespace
}  // namespace zephra::fuzz
