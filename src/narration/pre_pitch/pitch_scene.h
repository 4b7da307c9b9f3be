#pragma once

#include <string_view>

#include "game/parts/fixed_line.h"
#include "store/records/players/player_record.h"

// What the commentary before the pitch shares: the players it names, the
// fielding team's name and the draws, one call each in the rules' order.
namespace zephra::narration {

// A draw 1..n.
int Draw(int n);
// True when a draw 1..n gives 1.
bool Chance(int n);

// The fielding side's pitcher (position 1), nullptr when none.
const store::PlayerRecord* MoundPitcher();
// Trimmed first and last name of a player; empty for none.
std::string_view FirstNameOf(const store::PlayerRecord* player);
std::string_view LastNameOf(const store::PlayerRecord* player);
// The fielding side's player at a position 1..9, nullptr when none.
const store::PlayerRecord* FieldingPlayer(int position);
// The batting side's batter at its current batting spot, nullptr when none.
const store::PlayerRecord* SpotBatterRecord();

// Sets the pitcher's, batter's and catcher's names the lines use.
void SetPitchNames();

// The fielding team's city; the home team fielding is called by its
// nickname one time in three and then by its alternate nickname one time in
// twenty.
std::string_view FieldingTeamName();
std::string_view FieldingTeamCity();

// "the count" as plain digits: "2-1".
game::FixedLine<8> CountText();
// A whole number with one blank before it: " 21".
game::FixedLine<12> BlankLed(int value);
game::FixedLine<12> Plain(int value);

// The count is 0-0 in pitch-by-pitch mode, or the game is in at-bat mode.
bool FreshCountOrAtBatMode();

}  // namespace zephra::narration
