#pragma once

// The remarks at the start of a game and of a half-inning.
namespace zephra::narration {

// The opening of the game: park, occasion, form, starters, milestones of
// both lineups and the weather.
void ColorGameStartComments();
// The park's own lines at the stretch, early in the home half and at the
// race of the home sixth.
void ColorSeventhInningStretch();

}  // namespace zephra::narration
