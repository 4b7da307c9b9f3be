#pragma once

namespace zephra::reports {

// The race position of an MVP candidate: his display position, or 10 (DH)
// when his most games at a position are fewer than 0.3 of his real games.
int MvpRacePosition(int player);

// `DisplayMvpAndQuillonLeaders` without its photos: scores every candidate
// of the chosen team group (and, for the MVP race, the chosen position)
// for both races and writes the top 100 of each into the board's award
// rows. Side 1, slot 1, which the rates are worked out in, is left as it
// was.
void DisplayMvpAndQuillonLeaders();

}  // namespace zephra::reports
