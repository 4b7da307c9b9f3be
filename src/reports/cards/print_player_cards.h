#pragma once

#include <span>
#include <string>

#include "reports/cards/card_print_rules.h"

// `BBPrintPlayerCards` without its window: the list's rows, the size
// choice kept in the setup record, and the print command's flow.
namespace zephra::reports {

// The list row of the player at (side, slot): "Last,First", both trimmed.
std::string PrintListRow(int side, int slot);

// The stored size as the window shows it: 0 small, 1 large; any other
// value counts as large.
int ChosenCardPrintSize();
// The user's choice, saved with the setup record at once. False when the
// record could not be written (the user has been told).
bool SaveCardPrintSize(int size);

// "Print Cards": nothing chosen is told; otherwise the question "Print n
// small cards?" (or large), then the cards in the chosen layout and
// "Printing Complete!", or the printer's failure. `job.Slots` holds the
// chosen rows' slots of `CurrentSide` in list order.
void PrintCommand(const CardPrintJob& job, bool large);

}  // namespace zephra::reports
