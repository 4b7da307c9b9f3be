// "Parks-User" on the settled image: the input is the file's first parks,
// read, repaired or made empty slots, completed and listed by name, then
// the park of a game and its factors.
#include "fuzz/harness/park_steps.h"
#include "fuzz/harness/target.h"
#include "store/eras_parks/park_loader.h"
#include "store/records/league/park_record.h"

namespace zephra::fuzz {
namespace {

constexpr int kRecords = 4;

const Registration kTarget(__FILE__, {.From = Start::Settled,
                                      .Where = Folder::Program,
                                      .File = store::kUserParksFile,
                                      .WindowFrom = 0,
                                      .MaxLength = kRecords * store::kParkRecordLength,
                                      .Use = [](auto) {
                                        store::LoadParkRecords(true, 1, kRecords);
                                        UseParksForGame();
                                      }});

}  // namespace
}  // namespace zephra::fuzz
