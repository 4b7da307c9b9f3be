// The program folder's rookie file, read and applied to a rookie-aged player.
#include "fuzz/harness/target.h"
#include "teams/legacy/rookie_table.h"
#include "store/setup/folders_state.h"

namespace zephra::fuzz {
namespace {

// Reads the input as the rookie file, then passes a changed copy of each rookie it yielded back
// through the same table.
const Registration kTarget(__FILE__, {.Where = Folder::Program,
                                      .File = teams::kRookieFile,
                                      .MaxLength = 8 * store::kPlayerRecordLength,
                                      .Use = [](auto) {
                                        teams::RookieTable table =
                                            teams::ReadRookieTable(store::Folders().ProgramFolder / teams::kRookieFile);
                                        for (const store::PlayerRecord& rookie : table.Rookies) {
                                          // Working on a copy keeps the new season out of the
                                          // table, which the loop is still walking.
                                          store::PlayerRecord p = rookie;
                                          // The sum is an int, narrowed back to 16 bits: 1927
                                          // gives 1930, and 32766 wraps to -32767.
                                          p.Season = static_cast<std::int16_t>(p.Season + 3);
                                          teams::ApplyRookiePotential(p, table);
                                        }
                                      }});

}  // namespace
}  // namespace zephra::fuzz
