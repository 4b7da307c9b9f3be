// "BaseballSetup.dat": the program settings, loaded with the word tables
// and report layouts they shape, and the phrase file they name.
#include "fuzz/harness/target.h"
#include "narration/startup_tables.h"
#include "store/records/league/setup_record.h"

namespace zephra::fuzz {
namespace {

const Registration kTarget(__FILE__, {.Where = Folder::DataRoot,
                                      .File = store::kSetupFile,
                                      .MaxLength = store::kSetupRecordLength,
                                      .Use = [](auto) {
                                        narration::LoadNameTables();
                                        narration::LoadPlayPhrases();
                                      }});

}  // namespace
}  // namespace zephra::fuzz
