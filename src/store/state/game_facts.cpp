/*
 * Keeps one fallback GameFacts, built on first use, for readers without an attached game.
 */
#include "store/state/game_facts.h"

namespace zephra::store {

GameFacts& game_facts_detail::NoGame() {
  static GameFacts none;
  return none;
}

}  // namespace zephra::store
