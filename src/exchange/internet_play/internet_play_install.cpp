#include "exchange/internet_play/internet_play_install.h"

#include "engine/ports/internet_sends.h"
#include "exchange/internet/dispatch.h"
#include "exchange/internet_play/dispatch.h"
#include "exchange/internet_play/internet_sends.h"
#include "exchange/internet_play/peer_windows.h"
#include "exchange/internet_play/play_message.h"
#include "exchange/internet_play/player_messages.h"
#include "game/services.h"

namespace zephra::exchange {

namespace {

// The game's end as the remote closes it: the last play's fielding and
// base-running counters (its runners' runs, its pitchers' runs), the last
// players' records and statistics, the final state, then "GAMEDONE".
void SendGameOver() {
  SendFieldBaseRun();
  SendFieldBaseRunPlayoff();
  SendBatterRecord();
  SendBatterPlayoffStats();
  SendPitcherRecord();
  SendPitcherPlayoffStats();
  SendGameUpdate();
  SendGameDone();
}

}  // namespace

PeerWindows& PeerWindowTable() {
  static PeerWindows windows;
  return windows;
}

void InstallInternetPlay() {
  MessageDispatch& d = MessageDispatchTable();
  d.Handler = HandlerOf;
  d.PassEnded = PassEnded;
  engine::InternetSends& e = engine::InternetSendTable();
  e.SendChanceGrid = SendChanceGrid;
  e.SendCloseBaseChoice = SendCloseBaseChoice;
  e.SendPlayBox = SendPlayBox;
  e.SendGameUpdate = SendGameUpdate;
  e.SendInGameState = SendInGameState;
  e.SendGameOver = SendGameOver;
  e.SendPlayByPlay = SendPlayByPlay;
  e.AwaitPlaySent = AwaitPlaySent;
  e.AwaitPlayViewed = AwaitPlayViewed;
  game::Services().ShowLineToRemote = ShowLineToRemote;
}

}  // namespace zephra::exchange
