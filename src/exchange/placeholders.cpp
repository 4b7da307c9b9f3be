#include "exchange/internet_receives.h"
#include "exchange/internet_sends.h"

namespace zephra::exchange {

void SendChanceGrid() {}  // sends the chance table to the remote's play screen
void SendCloseBaseChoice() {}  // closes the remote's base-coach choice
void SendBaseCoachQuery() {}  // the runner question for the remote's manager
void SendBaseCoachChoice(bool) {}  // the remote manager's answer for the host
void SendPlayBox() {}  // the play box's state for the remote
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

void ReceiveRules(std::span<const char>) {}  // the league rules of the host's game
void ReceiveGameData(std::span<const char>) {}  // the game's state at the host's start
void ReceiveTeamGameData(std::span<const char>) {}  // both teams at the host's start
void ReceivePlayerGameData(std::span<const char>) {}  // one player at the host's start
void ReceivePlayerPlayoffData(std::span<const char>) {}  // the playoff lines at the host's start
void ReceiveManagerRecord(std::span<const char>) {}  // one side's manager at the host's start
void ReceivePreGamePbpLines(std::span<const char>) {}  // the pre-game play-by-play
void ReceiveAtBatText(std::span<const char>) {}  // one at-bat text block
void ReceivePlayByPlay(std::span<const char>) {}  // the play the host has shown
void ReceiveLineup(std::span<const char>) {}  // the peer's lineup after a change
void ReceivePlayCall(std::span<const char>) {}  // the remote's play call
void ReceivePlayBox(std::span<const char>) {}  // the play box for the next call
void ReceiveBaseCoachQuery(std::span<const char>) {}  // the runner question for the remote
void ReceiveChanceGrid(std::span<const char>) {}  // the pitch's chances
void ReceiveQuickPrint(std::span<const char>) {}  // the host's play-by-play labels

}  // namespace zephra::exchange
