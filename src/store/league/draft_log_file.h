#pragma once

namespace zephra::store {

// The open league's draft log, "DRAFTLOG" in `LeagueFolder`, and its copy
// in memory (`League().DraftLog` and `League().DraftPrefs`).

// Reads both records into memory and brings them up to date
// (`UpgradeDraftLog`); the file is left as it was.
void ReadDraftLog();

// The draft's readers start the general managers' preferences once: every
// preference "Normal" and the mark set, record 2 written at once.
void StartDraftPreferences();

// Writes both records from memory; a record the file already holds is left
// alone. Throws FileError on failure.
void WriteDraftLog();

}  // namespace zephra::store
