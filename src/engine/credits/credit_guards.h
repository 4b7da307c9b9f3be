#pragma once

#include <string_view>

// Credits index the loaded players by side and roster slot and the
// per-opponent tables by team. A value outside its table skips that credit
// and is reported; the game goes on.
namespace zephra::engine {

// Whether (side, slot) is a roster slot of one of the two sides of the game.
constexpr bool IsGamePlayer(int side, int slot) { return side >= 1 && side <= 2 && slot >= 1 && slot <= 100; }

// The same for a credit: when not, the credit is skipped and reported.
bool CreditablePlayer(std::string_view credit, int side, int slot);

// The per-opponent table entry for the team of `side`; 0 (reported) when
// the team number has no entry.
int CreditableOpponent(std::string_view credit, int side);

// Counts a skipped credit and tells the user of the first one of the game.
void ReportSkippedCredit(std::string_view credit, std::string_view what, int value);

}  // namespace zephra::engine
