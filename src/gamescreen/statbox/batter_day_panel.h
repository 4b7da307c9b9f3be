#pragma once

// The batter's day on the game window: the panel of his earlier plays of
// this game, shown while the pointer rests on the batter line.
namespace zephra::gamescreen {

// Once the batter has come to the plate in this game, his box and the
// panel's lines are drawn afresh and the panel comes to the front in place
// of the box-score panel; nothing while a play is being shown (`playShowing`)
// or while the panel already shows.
void ShowBatterDay(bool playShowing);
// The pointer moved on to the play-by-play or the park.
void HideBatterDay();

}  // namespace zephra::gamescreen
