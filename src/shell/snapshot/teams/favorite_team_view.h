#pragma once

#include <string>

#include "shell/snapshot/panel_model.h"

// The team view of the right half, one entry of the view list per league
// team: a name bar with the record, place and a long streak, a streak line
// at the foot, the logo and manager photo, tables of the qualified batters
// and pitchers with the best of each column in bold, and the ten latest
// played games, each opening its box.
namespace zephra::shell {

// Writes the view of `panel.SnapshotTeam` into `panel`, reset beforehand;
// nothing for a number outside the league and extra teams.
void DisplaySnapShotFavoriteTeam(SnapshotPanel& panel, int statSet, int leagueChoice);

// The games a player of the team needs to qualify: its played games, the
// season's length before any, 0 for a team outside the league.
int QualifyingGames(int team);

// The name bar's caption: year unless the nickname reads as a number,
// record, place 1..10 and a streak of five or more.
std::string TeamCaption(int team);

// Innings as the team view writes them: "7.2", "9", a "0." before 0..2 outs.
std::string TeamInningsText(int outs);

}  // namespace zephra::shell
