#pragma once

#include "store/records/teams/manager_record.h"
#include "store/records/teams/team_lineup_record.h"

// The per-player manager settings as the manager file carries them: tables
// by roster slot in the team's manager and lineup records.
namespace zephra::teams {

// `BuildExportCoach`: copies the settings of the players of `side` into the
// tables of `team`'s two records and sets their markers and the team
// number. A games target above 120 and a starts target above 100 are
// lowered in the player too; the innings target is capped at 255 in the
// copy only.
void BuildExportCoach(int side, int team);

// Copies the tables of the two records back into the players of `side`; an
// opener choice above 14 is not taken and its entry becomes 0.
// With `hasLineupRecord` false (a mailed file) the lineup record's tables
// are left out and the players keep those settings.
void ImportCoachTables(store::ManagerRecord& manager, const store::TeamLineupRecord& lineups, int side,
                       bool hasLineupRecord);

// Sets to 0 every rank, slot and code of a read manager file that lies
// outside the range the program indexes with it.
void ClampImportedCodes(store::ManagerRecord& manager, store::TeamLineupRecord& lineups);

}  // namespace zephra::teams
