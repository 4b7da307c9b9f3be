#pragma once

#include <span>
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

// The hitter fixes of `table`, applied to the real-season batting line;
// the table's first hitter also gets the fixed pitching line.
void ApplyHitterFixes(std::span<const HitterFix> table, std::string_view key, store::PlayerRecord& slice);

// The person's factor of hits, walks, earned runs and runs allowed in
// `table`, 1 for everyone not in it.
double PitcherFactorFor(std::span<const PitcherFactor> table, std::string_view key);
void ApplyPitcherFactor(std::span<const PitcherFactor> table, std::string_view key, store::PlayerRecord& slice);

// The shortstop rating of a keyed person in `table`, 0 when he has none.
int ShortstopRatingFor(std::span<const ShortstopRating> table, std::string_view key);

// The same with the built-in tables. Their keys are particular real players,
// none of whom this program names, so they hold no entry.
void ApplyHitterFixes(std::string_view key, store::PlayerRecord& slice);
void ApplyPitcherFactor(std::string_view key, store::PlayerRecord& slice);
int ShortstopRatingFor(std::string_view key);

}  // namespace zephra::tools::data
