// "PARKS" on the settled image: the input is the file's first parks, the
// neutral park and the loaded team's among them. Only those are read,
// repaired, moved to their names' places in the pick list and completed,
// then the park of a game and its factors.
#include "fuzz/harness/park_steps.h"
#include "fuzz/harness/target.h"
#include "store/eras_parks/park_loader.h"
#include "store/records/league/park_record.h"

namespace zephra::fuzz {
namespace {

constexpr int kRecords = 4;

const Registration kTarget(__FILE__, {.From = Start::Settled,
                                      .Where = Folder::Program,
                                      .File = store::kParksFile,
                                      .WindowFrom = 0,
                                      .MaxLength = kRecords * store::kParkRecordLength,
                                      .Use = [](auto) {
                                        store::LoadParkRecords(false, 1, kRecords);
                                        UseParksForGame();
                                      }});

}  // namespace
}  // namespace zephra::fuzz
