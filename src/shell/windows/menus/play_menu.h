#pragma once

// The main window's Play menu: each entry prepares the game state and opens
// the window that picks the teams or the games, modally.
namespace zephra::shell {

// "Exhibition": both sides managed by hand.
void ExhibitionGameClick();
// The bar's "Exhibition" button: the same, but it leaves the sides'
// managers as they are.
void ExhibitionButtonClick();
// "Unscheduled League Game".
void LeagueGameClick();
// "Resume Game": the resume list, then the picked save restored and shown.
void ResumeGameClick();
// "Scheduled League Game".
void ScheduledGameClick();
// "Playoff Game", and the opening screen's "Playoff Bracket" button.
void PlayoffGameClick();

}  // namespace zephra::shell
