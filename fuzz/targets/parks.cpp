// "PARKS": the shipped ballparks, loaded with the user's, repaired and
// listed, then the park of a game and its factors. The input is the first
// parks, the neutral park and the loaded team's among them.
#include "fuzz/harness/park_steps.h"
#include "fuzz/harness/target.h"
#include "store/records/league/park_record.h"

namespace zephra::fuzz {
namespace {

const Registration kTarget(__FILE__, {.Where = Folder::Program,
                                      .File = store::kParksFile,
                                      .WindowFrom = 0,
                                      .MaxLength = 4 * store::kParkRecordLength,
                                      .Use = [](auto) { LoadParksForGame(); }});

}  // namespace
}  // namespace zephra::fuzz
