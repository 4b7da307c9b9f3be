// "Baseball-Era.dat": the league averages of every season, repaired,
// derived and extended at load. The input is the rows of the first seasons;
// the rest of the file stays as shipped, so inputs stay small.
#include "fuzz/harness/target.h"
#include "store/eras_parks/era_table_loader.h"
#include "store/records/league/era_record.h"

namespace zephra::fuzz {
namespace {

const Registration kTarget(__FILE__, {.Where = Folder::Program,
                                      .File = store::kEraFile,
                                      .WindowFrom = 0,
                                      .MaxLength = 3 * store::kEraLeagues * store::kEraRecordLength,
                                      .Use = [](auto) { store::LoadEraTable(); }});

}  // namespace
}  // namespace zephra::fuzz
