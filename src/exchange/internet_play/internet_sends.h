#pragma once

#include <string_view>

// What the host of an internet game sends its remote side.
namespace zephra::exchange {

// "CHANCE-GRID" and the chance-grid block: the seven chances and the matchup.
void SendChanceGrid();
// "CLOSEBASECHOICE": closes the remote's base-coach choice box.
void SendCloseBaseChoice();
// "BASECOACH": the pending runner question, for the remote's manager.
void SendBaseCoachQuery();
// "BASECOACHCHOICE": the remote manager's answer, "Y" or "N".
void SendBaseCoachChoice(bool yes);
// "REPLAY": the review the host granted, for the remote's window: the
// play's code, the reversal chance, the side that may challenge, the crew
// chief's and the booth's review, the name in the ruling line.
void SendReplayReview(std::string_view code, int chance, int side, bool crewChief, bool booth,
                      std::string_view name);
// "CLIENT-GOT-REPLAY": the remote shows the review, or has shown its outcome.
void SendReplayReceived();
// "CLIENT-CHALLENGE" and "Y" or "N": the remote manager's decision.
void SendReplayDecision(bool challenge);
// "CLOSE-CHALLENGE" and the outcome: 0 the call stands, 1 overturned, 2 not challenged.
void SendCloseChallenge(int result);
// "QUICKPRINT": the newest play line as the host redraws it; true when it
// left this machine.
bool SendQuickPrint();
// "PLAYBOX" and the play-box state that fills the remote's play box.
void SendPlayBox();
// "BATTER" / "PITCHER": the current batter's or pitcher's records.
void SendBatterRecord();
void SendPitcherRecord();
// "BATTERPLAYOFF" / "PITCHERPLAYOFF": their playoff statistics.
void SendBatterPlayoffStats();
void SendPitcherPlayoffStats();
// "UPDATE" and the game-state block.
void SendGameUpdate();
// After each step of the host's game: the players' messages, then "UPDATE".
void SendInGameState();
// "GAMEDONE": the remote closes its game.
void SendGameDone();
// "PLAYCALL": the remote's play call, for the host to carry out.
void SendPlayCall(const char* call);
// "RULES": the league rules of the game.
void SendRules();
// The whole game at an internet host's start, in this order: the game's
// state, the teams, the player of `side` at roster slot `slot`, the playoff
// lines, the manager of `side`, the pre-game play-by-play, at-bat text
// block 1 or 2 and the pitchers' tiredness.
void SendGameData();
void SendTeamGameData();
void SendPlayerGameData(int side, int slot);
void SendPlayerPlayoffData();
void SendManagerRecord(int side);
void SendPreGamePbpLines();
void SendAtBatText(int block);
void SendTiredData();
// "LINEUP": the local side's lineup after a change, with a mound trip the remote made.
void SendLineup();
// The lineup-state signals, each its tag alone: "OK" (this side's lineup is
// complete) and, from the host, "GAMEREADY" (its lineup passed its checks).
void SendLineupOk();
void SendGameReady();

}  // namespace zephra::exchange
