// "ParkLayouts": the screen layouts of the park pictures, applied to the
// park of a game.
#include "fuzz/harness/park_steps.h"
#include "fuzz/harness/target.h"
#include "store/records/league/park_layout_record.h"

namespace zephra::fuzz {
namespace {

const Registration kTarget(__FILE__, {.Where = Folder::Program,
                                      .File = store::kParkLayoutsFile,
                                      .MaxLength = 16 * store::kParkLayoutRecordLength,
                                      .Use = [](auto) { ApplyGameParkLayout(); }});

}  // namespace
}  // namespace zephra::fuzz
