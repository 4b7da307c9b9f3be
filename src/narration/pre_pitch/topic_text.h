#pragma once

#include <string_view>

#include "game/parts/fixed_line.h"

// The numbers and words the remarks before the pitch are made of, held in
// place so that no remark allocates.
namespace zephra::narration {

// A rate in thousandths from hits and at-bats: the quotient to three
// decimals, a half to the even neighbour; 0 without at-bats.
int Thousandths(int hits, int atBats);
// An average as the statistics lines show it: thousandths rounded half away
// from zero (15 for 48 is .313); 0 without at-bats.
int ShownThousandths(int hits, int atBats);
// An average as the announcer reads it: ".000", ".285", "1.000" from 1000 on.
game::FixedLine<8> AverageText(int thousandths);
// Earned runs per nine innings from outs, two decimals, at least one digit
// before the point: "3.45", "0.00"; 0 without outs.
game::FixedLine<16> EarnedRunAverage(int earnedRuns, int outs);
// "1st", "2nd", "3rd" and the digits + "th" for any other number ("21th").
game::FixedLine<12> PlainOrdinal(int n);
// The shared ordinal table's text for n ("4th", "21st"); empty outside it.
std::string_view OrdinalText(int n);
// The text in lower case.
game::FixedLine<20> LowerCase(std::string_view text);

}  // namespace zephra::narration

namespace zephra::store {
struct PlayerRecord;
struct TeamRecord;
}  // namespace zephra::store

namespace zephra::narration {

// The team of a side, nullptr for none.
const store::TeamRecord* SideTeamOf(int side);
// A side's player at a roster slot, nullptr outside the roster.
const store::PlayerRecord* SidePlayer(int side, int slot);

// A player's batting counts of one stat set, both hands added.
struct BattingCounts {
  int AtBats = 0;
  int Hits = 0;
  int Doubles = 0;
  int Triples = 0;
  int HomeRuns = 0;
  int Walks = 0;
  int Strikeouts = 0;
  int Rbi = 0;
  int PlateAppearances = 0;  // at-bats, walks, hit by a pitch and sacrifices
};
BattingCounts BothHandsCounts(const store::PlayerRecord& player, int statSet);

}  // namespace zephra::narration
