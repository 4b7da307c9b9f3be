#pragma once

// The opening screen's state that each league load sets.
namespace zephra::shell {

struct NewsState {
  int StatSet = 1;         // 1 real season, 2 replay: the league has played
  int DisplayStatSet = 1;  // the stat set the opening screen shows
  bool ShowRealStandings = false;
  bool ShowRealLeaders = false;
  int LoadedPlayerCount = 0;
};

NewsState& NewsView();

// Runs the league load's steps on the store, whether or not a main window
// shows the result: the active league, its schedule, teams and players,
// the load-time repairs, the season length, the real-season decision and
// the sort tables.
void LoadLeagueForNews();

}  // namespace zephra::shell
