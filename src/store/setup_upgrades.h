#pragma once

#include "store/setup_record.h"

namespace zephra::store {

// Brings a setup record read from disk up to date: gives every group whose
// marker does not hold its value its defaults (all of them for an empty
// record), applies the first-run defaults to a new or damaged record, brings
// out-of-range choices back into range and sets the fields that every load
// sets. Running it again on its own result changes only those every-load
// fields. The first-run defaults also point `LeagueFolder` and the first
// recent league at the Seasons folder.
void UpgradeSetupRecord(SetupRecord& r);

}  // namespace zephra::store
