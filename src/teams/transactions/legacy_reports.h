#pragma once

// The legacy league's reports of its roll: the players who retired and the
// rookies who joined.
namespace zephra::teams {

enum class LegacyReport { Retirements, Rookies };

// Offered once the league has been rolled to a new season.
bool LegacyReportsOffered();

// Copies the report's file of the league folder into the report file; false
// (with a beep) when the report is missing or empty. A missing report is
// never created.
bool WriteLegacyReport(LegacyReport report);

}  // namespace zephra::teams
