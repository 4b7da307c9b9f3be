// "BBPlayer3": the opponent tables of a roster's players.
#include "fuzz/harness/program_steps.h"
#include "fuzz/harness/target.h"
#include "store/records/players/player_record3.h"

namespace zephra::fuzz {
namespace {

const Registration kTarget(__FILE__, {.Where = Folder::League,
                                      .File = store::kPlayerFile3,
                                      .MaxLength = 3 * store::kPlayerRecord3Length,
                                      .Use = [](auto) { LoadGameSide(); }});

}  // namespace
}  // namespace zephra::fuzz
