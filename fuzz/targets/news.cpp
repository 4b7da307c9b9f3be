// The league news file, read whole at its item count.
#include "fuzz/harness/target.h"
#include "store/league/news.h"
#include "store/records/league/news_record.h"

namespace zephra::fuzz {
namespace {

const Registration kTarget(__FILE__, {.Where = Folder::League,
                                      .File = store::kNewsFile,
                                      .MaxLength = 20 * store::kNewsRecordLength,
                                      .Use = [](auto) { store::LoadNews(); }});

}  // namespace
}  // namespace zephra::fuzz
