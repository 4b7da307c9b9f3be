// The sound settings of this edition ("BaseballSounds<edition>.dat"),
// loaded with the program settings.
#include "fuzz/harness/target.h"
#include "store/records/league/setup_record.h"
#include "store/setup/edition.h"
#include "store/setup/setup_file.h"

namespace zephra::fuzz {
namespace {

const Registration kTarget(__FILE__, {.Where = Folder::DataRoot,
                                      .File = store::SoundSettingsFileName(store::EditionYear),
                                      .MaxLength = store::kSoundSettingsRecordLength,
                                      .Use = [](auto) { store::LoadSetupFile(); }});

}  // namespace
}  // namespace zephra::fuzz
