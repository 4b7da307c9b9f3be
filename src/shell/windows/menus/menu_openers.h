#pragma once

// The windows of other areas that the main menu opens: each opens modally
// and returns when it closes.
namespace zephra::shell {

void OpenBBMODIFYTEAMINFO();
void OpenBBMANAGERform();
// The record book editor on the league's book, or on the all-time book.
void OpenBBEditRecords();
void OpenAllTimeRecordsEditor();
void OpenBBDEFAULTMANAGERS();
void OpenBBNicknameEdit();
void OpenBbRosterAnalysis();
void OpenBBStandingsByDate();
void OpenBBCREATEWEBSITE();
void OpenBBBatterVsPitcherAnalysis();
void OpenBBQuickLeagueReport();
void OpenBBDRAFTORDER();
void OpenBBDRAFTGENERALMANAGERS();
void OpenBBDraftEligibility();
void OpenBBCleanPhotos();
void OpenBBNEWS();
// The developer tools window (Alt-D).
void OpenBbOrvelsToolForm();
// The manual result entry window.

}  // namespace zephra::shell
