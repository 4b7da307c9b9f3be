// The program folder's rookie file, read and applied to a rookie-aged player.
#include "fuzz/harness/target.h"
#include "shell/repairs/repair_marks.h"
#include "shell/repairs/rookie_table.h"
#include "store/setup/folders_state.h"

namespace zephra::fuzz {
namespace {

const Registration kTarget(__FILE__, {.Where = Folder::Program,
                                      .File = shell::kRookieFile,
                                      .MaxLength = 8 * store::kPlayerRecordLength,
                                      .Use = [](auto) {
                                        shell::RookieTable table =
                                            shell::ReadRookieTable(store::Folders().ProgramFolder / shell::kRookieFile);
                                        for (const store::PlayerRecord& rookie : table.Rookies) {
                                          store::PlayerRecord p = rookie;
                                          p.Season = static_cast<std::int16_t>(p.Season + 3);
                                          shell::ApplyRookiePotential(p, table);
                                        }
                                      }});

}  // namespace
}  // namespace zephra::fuzz
