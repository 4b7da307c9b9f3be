/*
 * Keeps the card's single state; resetting restores every default at once.
 */
#include "teams/lineup_card/card_state.h"

namespace zephra::teams {

namespace {
CardState card;
}  // namespace

CardState& Card() { return card; }
void ResetCardState() { card = CardState{}; }

}  // namespace zephra::teams
