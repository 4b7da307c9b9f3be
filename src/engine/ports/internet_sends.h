#pragma once

// What the engine sends the remote side of an internet game it hosts.
// Internet play, above the engine, fills the table at start-up
// (exchange::InstallInternetPlay); until then nothing is sent, and a play
// counts as not sent.
namespace zephra::engine {

struct InternetSends {
  // entries: 9
  // "CHANCE-GRID": the seven chances and the matchup.
  void (*SendChanceGrid)() = [] {};
  // "CLOSEBASECHOICE": closes the remote's base-coach choice box.
  void (*SendCloseBaseChoice)() = [] {};
  // "PLAYBOX": the play-box state that fills the remote's play box.
  void (*SendPlayBox)() = [] {};
  // "UPDATE" and the game-state block.
  void (*SendGameUpdate)() = [] {};
  // After each step: the players' messages, then "UPDATE".
  void (*SendInGameState)() = [] {};
  // At the game's end: the fielding and base-running counters, the
  // batter's and pitcher's records and playoff statistics, "UPDATE", then
  // "GAMEDONE".
  void (*SendGameOver)() = [] {};
  // "PLAYBYPLAY": true when the play left this machine; then the waits
  // until the socket has sent it and, after showing it, until the remote
  // has shown it.
  bool (*SendPlayByPlay)() = [] { return false; };
  void (*AwaitPlaySent)() = [] {};
  void (*AwaitPlayViewed)() = [] {};
};

InternetSends& InternetSendTable();

}  // namespace zephra::engine
