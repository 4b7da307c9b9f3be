// "BBPLAYOFFS": the five brackets, repaired and re-seeded at load, then
// matched against the played games. The input is the first bracket.
#include "fuzz/harness/target.h"
#include "store/league/schedule/game_scores.h"
#include "store/league/schedule/playoffs.h"

namespace zephra::fuzz {
namespace {

const Registration kTarget(__FILE__, {.Where = Folder::League,
                                      .File = store::kPlayoffsFile,
                                      .WindowFrom = 0,
                                      .MaxLength = store::kPlayoffsRecordLength,
                                      .Use = [](auto) { store::LoadGameScores(); }});

}  // namespace
}  // namespace zephra::fuzz
