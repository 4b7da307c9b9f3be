#pragma once

// `LoadStatNames` (startup_tables.h) fills the statistic names and ends here.
namespace zephra::narration {

// Fills the record-book category names and position abbreviations 0..9.
void LoadRecordStatNames();

}  // namespace zephra::narration
