#pragma once

// The lines the game step adds to a play once its resolver is done.
namespace zephra::engine {

// The game ended and the pitcher in line for the win threw all of it
// without a hit: "no-hitter for ...!!", or "perfect game for ...!!" when
// nobody reached at all. Told once a play; the play becomes a highlight.
void AddNoHitterLine();

// Late in the game the trailing side just made its second out: now and
// then, "and ... is down to its final out".
void AddLastOutLine();

// A home run that tied the game, when its own lines did not say so.
void AddTieLine();

}  // namespace zephra::engine
