#pragma once

// What the batter box draws besides the box itself, in its order: the
// batter line and the pinch-hitting line; the tag at home plate, the batter
// icon and the pitcher-batting marker; the note, the bunt and hit-and-run
// ratings, the batter's day and the on-deck tag. The batter is the batting
// side's spot at bat (roster slot 0 when the order gives none).
namespace zephra::gamescreen {

void DrawBatterLine(int slot);
void DrawPlateTags(int slot);
void DrawBatterNotes(int slot);

}  // namespace zephra::gamescreen
