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

}  // namespace zephra::teams
