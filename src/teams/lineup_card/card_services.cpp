/*
 * Holds the one service table, built with its defaults on first use, and the answers the decision
 * windows give until real ones are installed.
 */
#include "teams/lineup_card/card_services.h"

#include "game/state.h"
#include "teams/lineup_card/card_state.h"

namespace zephra::teams {

void AnswerReliefQuestionOk() { Card().ReliefQuestionAnswer = 1; }

void KeepPitcherSpot() {
  CardState& card = Card();
  card.DoubleSwitchSpotChoice = game::Game().Lineup.DesignatedHitterSpot[card.ReliefQuestionSide];
}

void CancelPitcherSpot() { Card().PitcherSpotChoice = kPitcherSpotCancelled; }

CardServices& CardServiceTable() {
  static CardServices table;
  return table;
}

}  // namespace zephra::teams
