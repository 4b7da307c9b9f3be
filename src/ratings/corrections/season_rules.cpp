/*
 * Holds the range and split rules that belong to particular seasons. Each one works on the
 * player's record alone and writes the result back into it.
 */
#include "ratings/corrections/season_rules.h"

#include "ratings/corrections/split_rule.h"
#include "ratings/corrections/split_shares.h"
#include "store/records/players/player_record.h"

namespace zephra::ratings {

namespace {

constexpr int kRangeSeason = 1973;

// Games at a position from `From` up give the range (first match from the top).
struct RangeBand {
  int From;
  int Range;
};
// Must run from high to low, as the first band reached wins: 15 games skip 21 and stop at 11,
// giving 4.
constexpr RangeBand kRanges1973[] = {{21, 5}, {11, 4}, {6, 3}, {2, 2}, {1, 1}};

}  // namespace

void ClearUnplayedRightFieldRange(store::PlayerRecord& player) {
  const store::FieldingStatLine& f = player.Fielding(9, 1);
  std::uint8_t& range = player.Range[9];
  // A range other than 0 or 4 is kept even when right field was not played.
  if ((range == 0 || range == 4) && f.G == 0 && f.PO == 0) range = 0;
}

int Range1973ForGames(int games) {
  for (const RangeBand& band : kRanges1973) {
    if (games >= band.From) return band.Range;
  }
  return 0;
}

void SetRanges1973(store::PlayerRecord& player) {
  if (player.Season != kRangeSeason) return;
  for (int position = 2; position <= 9; ++position) {
    const int games = player.Fielding(position, 1).G;
    std::uint8_t& range = player.Range[position];
    // With 8 games a missing range becomes 3, but a range of 1 stays; with 15 games that 1 becomes
    // 4.
    if ((games > 0 && range == 0) || (range == 1 && games > 10)) range = static_cast<std::uint8_t>(Range1973ForGames(games));
  }
}

void DivideWholeSeason(store::PlayerRecord& player) {
  // The added 1.0 prevents division by zero and keeps the fraction: 400 at bats in 99 games give
  // 4.0.
  const double perGame = player.SeasonBatting.AB / (player.BattingExtra[1].G + 1.0);
  const SplitShares batting = BatterShares(player.Bats.Str(), perGame);
  DivideAgainstTotals(player, PitcherShares(player.Throws.Str(), batting.Hits));
  DivideBattingTotals(player, batting);
}

}  // namespace zephra::ratings
