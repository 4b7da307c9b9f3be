#pragma once

// The league report windows the main window opens: each opens modally and
// returns when it closes, keeping its choices for the next opening.
namespace zephra::reports {

// The record book editor on the book `LoadRecordBook` has read: the
// all-time book's or the league's.
void OpenBBEditRecords(bool allTime);
// "Quick League Report".
void OpenBBQuickLeagueReport();
// "Create Website", with the league's players in memory and the leader
// board's candidates handed over.
void OpenBBCREATEWEBSITE();

}  // namespace zephra::reports
