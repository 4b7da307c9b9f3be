#pragma once

#include <filesystem>

namespace zephra::store {

// The league's draft log, "DRAFTLOG" in its folder (the open league's
// `LeagueFolder` where none is given), and its copy in memory
// (`League().DraftLog` and `League().DraftPrefs`).

// Reads both records into memory and brings them up to date
// (`UpgradeDraftLog`); the file is left as it was.
void ReadDraftLog(const std::filesystem::path& folder);
void ReadDraftLog();

// The draft's readers start the general managers' preferences once: every
// preference "Normal" and the mark set, record 2 written at once.
void StartDraftPreferences();

// Writes both records from memory; a record the file already holds is left
// alone. Throws FileError on failure.
void WriteDraftLog(const std::filesystem::path& folder);
void WriteDraftLog();

}  // namespace zephra::store
