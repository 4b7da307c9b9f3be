#include "exchange/internet_connection.h"
#include "exchange/internet_sends.h"

namespace zephra::exchange {

void CloseInternetConnection(bool, bool) {}  // closes the sockets of the internet game
void SendChanceGrid() {}  // sends the chance table to the remote's play screen
void SendCloseBaseChoice() {}  // closes the remote's base-coach choice
void SendBaseCoachQuery() {}  // the runner question for the remote's manager
void SendBaseCoachChoice(bool) {}  // the remote manager's answer for the host
void SendReplayReview(std::string_view, int, int, bool, bool, std::string_view) {}  // the review for the remote
void SendReplayReceived() {}  // the remote has the review on screen
void SendReplayDecision(bool) {}  // the remote manager's decision for the host
void SendCloseChallenge(int) {}  // the review's outcome for the remote
void SendPlayBox() {}  // the play box's state for the remote
void SendBatterRecord() {}  // the batter's records for the remote
void SendPitcherRecord() {}  // the pitcher's records for the remote
void SendBatterPlayoffStats() {}  // the batter's playoff line for the remote
void SendPitcherPlayoffStats() {}  // the pitcher's playoff line for the remote
void SendGameUpdate() {}  // the game state for the remote
void SendGameDone() {}  // tells the remote the game is over
void SendPlayCall(const char*) {}  // the remote's play call for the host
void SendRules() {}  // the league rules for the peer
void SendLineup() {}  // the local side's lineup for the peer
void SendLineupOk() {}  // the remote's lineup is complete
void SendGameReady() {}  // the host's lineup passed its checks
void SendGameData() {}  // the game's state at the host's start
void SendTeamGameData() {}  // both teams at the host's start
void SendPlayerGameData() {}  // one player at the host's start
void SendPlayerPlayoffData() {}  // the playoff lines at the host's start
void SendManagerRecord() {}  // one side's manager at the host's start
void SendPreGamePbpLines() {}  // the pre-game play-by-play at the host's start
void SendAtBatText(int) {}  // one at-bat text block at the host's start
void SendTiredData() {}  // the pitchers' tiredness at the host's start

}  // namespace zephra::exchange
