#pragma once

// The right half's two lists and its caption: each choice is kept in the
// setup file and the opening screen is loaded and painted again.
namespace zephra::shell {

// `LeaderPictureList_Click`: view `index` chosen. A team's view (past the
// thirteen fixed views) makes it the current team, and a single league
// shown that is not the team's gives way to both leagues.
void LeaderViewChosen(int index);

// `OpeningLeagueList_Click`: 0 both leagues, 1 or 2 one league.
void OpeningLeagueChosen(int index);

// `RealLifeLeadersLabel_Click`: real and replay leaders swap.
void RealLeadersToggled();

}  // namespace zephra::shell
