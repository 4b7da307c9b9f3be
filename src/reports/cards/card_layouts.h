#pragma once

#include <string>

#include "reports/cards/card_print_rules.h"

// The two printed card layouts for the players of `CurrentSide` in the job's
// list, one print job per page. Each leaves `StatSet` at the job's set,
// `PlayerSlot` at the last card's player and `CurrentPosition` at his
// primary position, and returns the first failure a job reported (empty
// when every page printed).
namespace zephra::reports {

// Large postcards, four to a portrait page: two across, two down.
std::string PrintCardsPostcard(const CardPrintJob& job);

// Small business cards, ten to a landscape page: five across, two down.
std::string PrintCardsBusinessCards(const CardPrintJob& job);

}  // namespace zephra::reports
