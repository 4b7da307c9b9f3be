#pragma once

#include <string>

// What the main window's button bar and Play menu do, short of opening
// their windows: the bar's busy gate and the checks and preparations of
// scheduled play.
namespace zephra::shell {

// The bar takes a click unless it is handling one, a game is in progress
// or the busy pointer shows. A click taken marks the bar busy until
// `EndBarClick`, and resets the scheduled-games view.
bool BeginBarClick(bool busyPointer);
void EndBarClick();
bool BarBusy();

// Teams 1..240 of the league with more players on their roster than the
// league's full-roster limit, by city, joined by ", " and ended by ".";
// empty when none is over or the limit is not required.
std::string TeamsOverRosterLimit();

// Scheduled play up to the scheduled-games window: the legacy question,
// the league's news, setup, scores and schedule read (and the parks, from
// the Play menu), the roster-limit question (the "Play" button only), and on a league's first play every
// team loaded and saved once. What follows is the caller's.
enum class ScheduledPlay { Open, Stopped, OverRosterLimit };
ScheduledPlay PrepareScheduledPlay(bool fromBarButton);

// A team 1..80 or 201..240 whose record says it plays in the league.
bool InLeague(int team);
// The team loaded into side 1, as the bar's and menus' loops over teams do.
void LoadIntoSideOne(int team);

// True when the league has a team in it (1..80, 201..240).
bool AnyLeagueTeam();

// "Standings": the replay standings written to an emptied report file and
// shown through the report pipeline.
void ShowReplayStandings();

// "Compare": every league team's replay totals tallied and its real
// totals reset, before the league reports open.
void TallyAllTeamTotals();

}  // namespace zephra::shell
