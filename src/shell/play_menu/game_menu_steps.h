#pragma once

// What the Play menu's game entries set before the team choice opens.
namespace zephra::shell {

// "Exhibition": both sides managed by hand. From the bar's button the
// sides' managers and the screenless setting stay as they are.
void PrepareExhibition(bool fromBar);

// "Unscheduled League Game".
void PrepareLeagueGame();

}  // namespace zephra::shell
