#pragma once

#include <string_view>

#include "platform/text_helpers.h"

// What the resolvers read of the players on the field and the phrases: the
// names used in play lines, ratings, and small draws.
namespace zephra::game {

// Trimmed last names: the fielding side's player at a position 1..9, the
// batting side's runner on a base 0..3 (0 the batter running), the batter.
std::string_view FielderName(int position);
std::string_view RunnerName(int base);
std::string_view BatterName();
// The names the pitch is told with, set before it: the pitcher and the catcher.
std::string_view PitcherName();
std::string_view CatcherName();

// The batter's trimmed first name, last name and nickname; empty when none.
std::string_view BatterFirstName();
std::string_view BatterLastName();
std::string_view BatterNickname();

// Whether the human manager's side bats, or fields, on this play.
bool HumanBats();
bool HumanFields();

// The fielding value (a sure-handed fielder is high) and the fielding
// percentage of the fielding side's player at a position; 0 when none.
int FieldingValue(int position);
double FieldingPercentage(int position);

// Running speed 1..10 of the batter and of the runner on a base; 0 none.
int BatterSpeed();
int RunnerSpeed(int base);

// Whether the human manager's side bats, or fields.
bool HumanBatting();
bool HumanFielding();

// True with chance 1 in n: RandomInt(n) = 1.
bool OneIn(int n);

// Whether a location (or any code) is one of a rule's list.
using platform::OneOf;

// The fielding side's roster slot at a position, 0 when none.
int FielderSlot(int position);

}  // namespace zephra::game
