#pragma once

// The vocabulary tables loaded once at start-up.
namespace zephra::narration {

// The built-in name tables: report titles, statistic names, milestones,
// positions, months, injury words.
void LoadNameTables();
// The play-by-play phrase table from the phrase file.
void LoadPlayPhrases();
// The statistic column names of the reports.
void LoadStatNames();

}  // namespace zephra::narration
