#include "platform/dialogs.h"
#include "shell/windows/openers.h"

namespace zephra::shell {

void OpenBBabout() { platform::TellNotBuilt("BBabout"); }  // the about box
void OpenLeaderBoard() { platform::TellNotBuilt("BBleaderboard"); }  // the leader board
void OpenPlayerDatabase() { platform::TellNotBuilt("BBVIEWDATABASE"); }  // the player database viewer
void ReportsSubPlayersClick(int) { platform::TellNotBuilt("The Players report"); }  // the player reports
void ImportHistoricalColors() { platform::TellNotBuilt("The colour import"); }  // historical team colours

}  // namespace zephra::shell
