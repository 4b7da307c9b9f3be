#pragma once

// The windows of the league's transactions as their openers reach them:
// each opens modally and returns when it closes.
namespace zephra::teams {

void OpenBBTransactions();
void OpenBBTRADEPLAYER();
void OpenBBImportPlayer();
void OpenBBMoveMultiplePlayers();
void OpenLegacyRetirements();
void OpenLegacyRookies();

}  // namespace zephra::teams
