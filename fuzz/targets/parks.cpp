// "PARKS": the shipped ballparks, loaded with the user's, repaired and
// listed, then the park of a game and its factors.
#include "fuzz/harness/park_steps.h"
#include "fuzz/harness/target.h"
#include "store/records/park_record.h"

namespace zephra::fuzz {
namespace {

const Registration kTarget(__FILE__, {.Where = Folder::Program,
                                      .File = store::kParksFile,
                                      .MaxLength = 500 * store::kParkRecordLength,
                                      .Use = [](auto) { LoadParksForGame(); }});

}  // namespace
}  // namespace zephra::fuzz
