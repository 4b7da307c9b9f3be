#pragma once

#include <string_view>

#include "store/records/players/player_record.h"

// The built-in corrections of particular career slices, as data: batting
// lines put right, a two-way player's pitching line, pitchers' allowed
// counts scaled, and shortstop ratings.
namespace zephra::tools::data {

// The person's key: first name, a blank, last name.
struct HitterFix {
  std::string_view Key;
  int HR = 0, H = 0, Doubles = 0, Triples = 0, BB = 0;
};

struct PitcherFactor {
  std::string_view Key;
  double Factor = 1;
};

struct ShortstopRating {
  std::string_view Key;
  int Rating = 0;
};

// The hitter fixes, applied to the real-season batting line; the first
// hitter also gets the fixed pitching line.
void ApplyHitterFixes(std::string_view key, store::PlayerRecord& slice);

// The person's factor of hits, walks, earned runs and runs allowed, 1 for
// everyone not in the table.
double PitcherFactorFor(std::string_view key);
void ApplyPitcherFactor(std::string_view key, store::PlayerRecord& slice);

// The shortstop rating of a keyed person, 0 when he has none.
int ShortstopRatingFor(std::string_view key);

}  // namespace zephra::tools::data
