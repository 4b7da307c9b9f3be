// "DRAFTLOG": the draft log and draft preferences, read and rewritten when
// the league opens.
#include "fuzz/harness/target.h"
#include "store/league/open/league_opening.h"
#include "store/records/league/draft_log_record.h"

namespace zephra::fuzz {
namespace {

const Registration kTarget(__FILE__, {.Where = Folder::League,
                                      .File = store::kDraftLogFile,
                                      .MaxLength = 2 * store::kDraftLogRecordLength,
                                      .Use = [](auto) { store::OpenLeague(); }});

}  // namespace
}  // namespace zephra::fuzz
