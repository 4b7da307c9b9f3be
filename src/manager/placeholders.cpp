#include "game/state.h"
#include "manager/roster_decisions.h"
#include "teams/lineup_card/card_state.h"

namespace zephra::manager {

void AskRosterReliefQuestion() { teams::Card().ReliefQuestionAnswer = 1; }  // answers "Ok"

void ShowBBDoubleSwitchQuickBox() {  // keeps the pitcher's own batting spot
  teams::CardState& card = teams::Card();
  card.DoubleSwitchSpotChoice = game::Game().Lineup.DesignatedHitterSpot[card.ReliefQuestionSide];
}

void ShowBbFindNewPitcherSpot() { teams::Card().PitcherSpotChoice = teams::kPitcherSpotCancelled; }  // cancels

}  // namespace zephra::manager
