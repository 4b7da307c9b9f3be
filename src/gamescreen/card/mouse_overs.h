#pragma once

// The game window's mouse-overs: the pop-up player card, the batter's
// game-day panel and a half-inning's plays; and the click on a lineup
// header that opens the roster screen.
namespace zephra::gamescreen {

enum class CardAnchor {
  BatterLabel,     // `BatterLabel2` (i): the batter, or on deck for i = BattingSide + 2
  RunnerLabel,     // `RunnerLabel2` (base)
  FielderLabel,    // `Dlab2` (position)
  FielderPicture,  // `FielderImage` (position): opens below the picture
};

// The card of the player under the mouse, placed under its anchor; the same
// player again does nothing. Nothing while a play is being shown.
void MouseOverPlayer(CardAnchor anchor, int index, bool playShowing);

// Where the mouse leaves the players: the window's background, a lineup
// label, a play button, a play-by-play label (`closesGameDay`) or the park
// picture (`parkPicture`). A pinned card stays.
void MouseOverElsewhere(bool closesGameDay, bool parkPicture);

// The play's result tag: under the mouse its tip is the play's
// description; a click hides it and forgets its caption.
void MouseOverBallMarker();
void BallMarkerClicked();

// Before the first play: inning 1, no outs, visitors at bat, bases empty
// and no visitors' run.
bool BeforeFirstPlay();


// A run label of the scoreboard, `ScoreboardInningRunsLabel` (10 x side +
// column): that half-inning's plays (the first 20) in `BatterDayPicture`.
void MouseOverInningRuns(int label);

// `TeamHeader` (header 1..4): the roster screen for the side's substitutions,
// unless the window is busy or the game has not begun (a beep), a runner
// hurt on base waits for his replacement or the side in the field lacks a
// fielder (a message).
void LineupHeaderClicked(int header, bool busy);

}  // namespace zephra::gamescreen
