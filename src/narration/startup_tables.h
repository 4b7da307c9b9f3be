#pragma once

// The vocabulary tables loaded once at start-up.
namespace zephra::narration {

// Fills the word tables (positions, pitches, months, milestones, box
// columns, injuries), the fielding run weights and the free-agent pool's
// name, then reloads the setup record, which rebuilds the report layouts.
void LoadNameTables();
// Fills the phrase table from the phrase file (creating or refilling the
// file from the built-in texts when it is missing or too short), applies
// the fix-ups and writes the changed records back. A file that cannot be
// read or written leaves the built-in texts in use and is reported once.
void LoadPlayPhrases();
// Fills the statistic names and titles and the record-book category names.
void LoadStatNames();

}  // namespace zephra::narration
