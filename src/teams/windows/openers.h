#pragma once

// The league operations' and editing windows as the main window opens
// them: each opens modally and returns when it closes.
namespace zephra::teams {

void OpenBBROSTER();
void OpenBbGeneralManagerDashboard();
void OpenBBDRAFT();
void OpenBBLEAGUERESETTOOLS();
void OpenBBLegacyLeague();
void OpenBBPARKS();
void OpenBBPLAYERSEARCH();
void OpenBBImportParkLayouts();
void OpenBBImportTeamColorsNicknamesLogos();
void OpenBbImportPlayerPhotoAssignments();
// League creation and deletion, the model league and the bulk free-agent deletion.
void OpenBBblankLeague();
void OpenBBCreateNewBlankTeams();
void OpenBBDeleteLeagueFolders();
void OpenBBMODEL();
void OpenBbDeleteBulkFreeAgents();
// The draft league and the all-star league.
void OpenBBCreateNewDraftLeague();
void OpenBBCreateAllStarTeams();

}  // namespace zephra::teams
