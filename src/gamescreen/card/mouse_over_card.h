#pragma once

// The pop-up player card `CardPicture(0)`: `DisplayMouseOverPicture` (in
// drawing_routines.h) fills and shows it; these are its parts.
namespace zephra::gamescreen {

// The card may be shown now: cards are on, real statistics not hidden, an
// internet game is on this side's turn, and the player at CurrentSide and
// PlayerSlot belongs to the side's team.
bool MouseOverCardAllowed();

// A card is up that waits for the click on its close mark: the card and
// its mark both shown. A card something else hid is pinned no more.
bool PinnedCardShowing();

// Sizes the photo on card `CardIndex` and loads the photo of the player at
// CurrentSide and PlayerSlot, or his generic picture, by `CardKind`.
void LoadCardimage();

// The card's design size of the name banner's font, in points.
inline constexpr double kCardBannerFontSize = 9;

}  // namespace zephra::gamescreen
