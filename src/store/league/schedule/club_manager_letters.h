#pragma once

#include <functional>

namespace zephra::store {

// Runs `renumber`, which changes the team numbers of the open schedule's
// games (clubs exchanging their schedules, or home and visitors changing
// sides), then gives every club back its own "H"/"C" manager letters in the
// order of its games. A letter belongs to the club that plays the side, so a
// club the user manages stays his and no other club becomes his. A club that
// had no games before takes "C"; one with more games than before repeats its
// last letter.
void RenumberKeepingManagerLetters(const std::function<void()>& renumber);

}  // namespace zephra::store
