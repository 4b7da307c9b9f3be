#pragma once

// The game window's mouse-overs that open and close the pop-up player card.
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

// Before the first play: inning 1, no outs, visitors at bat, bases empty
// and no visitors' run.
bool BeforeFirstPlay();

}  // namespace zephra::gamescreen
