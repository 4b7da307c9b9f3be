// The play-by-play phrase file ("BasePbp.BBp"): the phrase table filled,
// fixed up and written back. The input is the phrases of the first ids.
#include "fuzz/harness/target.h"
#include "narration/phrases/phrase_table.h"
#include "narration/startup_tables.h"
#include "store/records/league/setup_record.h"

namespace zephra::fuzz {
namespace {

const Registration kTarget(__FILE__, {.Where = Folder::Program,
                                      .File = store::kDefaultPhraseFile,
                                      .WindowFrom = 0,
                                      .MaxLength = 50 * narration::kPhraseVariants * narration::kPhraseWidth,
                                      .Use = [](auto) { narration::LoadPlayPhrases(); }});

}  // namespace
}  // namespace zephra::fuzz
