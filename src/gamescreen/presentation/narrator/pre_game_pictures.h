#pragma once

#include <string>

// The starting pitchers under the pre-game introduction: for each side a
// label with his name, won-lost record and earned-run average in his team's
// colours, his photo or a generic pitcher, his team's logo under the label,
// and the game's weather picture.
namespace zephra::gamescreen {

// What side `side`'s picture shows: the photo's file (empty for a photo
// file too short to be one, which leaves the picture empty) or the generic
// picture of his throwing hand.
struct PreGamePicture {
  std::string File;
  bool Generic = false;
};
PreGamePicture PreGamePitcherPicture(int side);

// The caption of side `side`'s label: "First Last", his won-lost record and
// his earned-run average, one a line; his replay record once he has pitched
// in it, else his real one.
std::string PreGamePitcherCaption(int side);

// The frame sized for a window of `windowWidth` by `windowHeight` twips and
// centred in it: the text box across its top, room under the text for the
// pitchers' pictures, labels and logos, and the weather picture and the
// "Play Ball!" button along its foot.
void SizePreGameFrame(double windowWidth, double windowHeight);

// Side `side`'s label and picture, below the introduction's text.
void ShowPreGamePitcher(int side);
// The frame's controls placed once both sides are shown: the "Play Ball!"
// button centred, the pictures either side of the middle, the labels
// outside them, the logos under the labels, the weather picture.
void PlacePreGameFrame();

}  // namespace zephra::gamescreen
