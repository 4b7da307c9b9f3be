// "Parks-User": the user's ballparks, loaded with the shipped ones. The
// input is the first parks of the file.
#include "fuzz/harness/park_steps.h"
#include "fuzz/harness/target.h"
#include "store/records/league/park_record.h"

namespace zephra::fuzz {
namespace {

const Registration kTarget(__FILE__, {.Where = Folder::Program,
                                      .File = store::kUserParksFile,
                                      .WindowFrom = 0,
                                      .MaxLength = 4 * store::kParkRecordLength,
                                      .Use = [](auto) { LoadParksForGame(); }});

}  // namespace
}  // namespace zephra::fuzz
