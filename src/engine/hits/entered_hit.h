#pragma once

#include <string_view>

namespace zephra::engine {

// The user entered the whole play: runner fates, outs, credits and errors,
// not only its result.
bool PlayEnteredByHand();

// How one kind of hit entered by hand is written and counted.
struct EnteredHitRules {
  std::string_view Verb{};     // " singled", " doubled"
  std::string_view OutNote{};  // joined to the cell for each runner out, before his fielders
  // With exactly one error entered, that error already stands for the out
  // the defence would have made: an out adds nothing to the play's outs.
  bool SoleErrorTakesOut = false;
  // The batter's mark in the cell when he scores: ",BH ", or ",0H " on a
  // triple.
  char BatterMark = 'B';
};

// A hit entered by hand: one summary line (the batter's name and the verb),
// then every runner and the batter taken to the final base typed for him,
// the outs with their typed credits, and the errors noted.
void ResolveEnteredHit(const EnteredHitRules& rules);

}  // namespace zephra::engine
