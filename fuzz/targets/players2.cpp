// "BBPLAYER2": the extended records of a roster, repaired at load.
#include "fuzz/harness/program_steps.h"
#include "fuzz/harness/target.h"
#include "store/records/players/player_record2.h"

namespace zephra::fuzz {
namespace {

const Registration kTarget(__FILE__, {.Where = Folder::League,
                                      .File = store::kPlayerFile2,
                                      .MaxLength = 4 * store::kPlayerRecord2Length,
                                      .Use = [](auto) { LoadGameSide(); }});

}  // namespace
}  // namespace zephra::fuzz
