#include "ratings/corrections/split_rule.h"
#include "ratings/corrections/split_shares.h"
#include "ratings/stat_corrections.h"
#include "store/records/players/player_record.h"
#include "store/state/sides.h"
#include "store/state/state.h"

namespace zephra::ratings {

namespace {

using store::BattingStatLine;
using store::PlayerRecord;

// A batting counter's two rows divided anew from their own sum; a division
// that one row cannot hold keeps both, so they still add up.
template <class T>
void Redivide(PlayerRecord& player, T BattingStatLine::* field, double share) {
  T& left = player.Batting(1, 1).*field;
  T& right = player.Batting(1, 2).*field;
  const SplitCounts split = SplitByShare(static_cast<std::int64_t>(left) + right, share);
  T newLeft = left;
  T newRight = right;
  if (StoreIfFits(newLeft, split.Left) && StoreIfFits(newRight, split.Right)) {
    left = newLeft;
    right = newRight;
  }
}

void RedivideBattingRows(PlayerRecord& player, const SplitShares& shares) {
  Redivide(player, &BattingStatLine::AB, shares.AtBats);
  Redivide(player, &BattingStatLine::H, shares.Hits);
  Redivide(player, &BattingStatLine::Doubles, shares.Hits);
  Redivide(player, &BattingStatLine::Triples, shares.Hits);
  Redivide(player, &BattingStatLine::HR, shares.Hits);
  Redivide(player, &BattingStatLine::RBI, shares.Hits);
  Redivide(player, &BattingStatLine::BB, shares.Hits);
  Redivide(player, &BattingStatLine::K, shares.AtBats);
  Redivide(player, &BattingStatLine::SH, shares.AtBats);
  Redivide(player, &BattingStatLine::SF, shares.AtBats);
  Redivide(player, &BattingStatLine::HBP, shares.AtBats);
  Redivide(player, &BattingStatLine::IBB, shares.AtBats);
}

bool RowsAgainstImplausible(const PlayerRecord& player) {
  return player.Against(1, 1).AB < player.Against(1, 1).H || player.Against(1, 2).AB < player.Against(1, 2).H;
}

}  // namespace

void EstimateBatterSplits() {
  const store::Cursors& at = store::Cursor();
  PlayerRecord& player = store::Sides().SidePlayers(at.CurrentSide, at.PlayerSlot);
  // Sums the rows and totals of the record itself: the batting line texts
  // of the load before it describe another player.
  const double perGame = player.SeasonBatting.AB / (player.BattingExtra[1].G + 1.0);
  const SplitShares batting = BatterShares(player.Bats.Str(), perGame);
  RedivideBattingRows(player, batting);
  RebuildAtBatsAgainst(player, BattersFacedImplausible(player) || RowsAgainstImplausible(player));
  DivideAgainstTotals(player, PitcherShares(player.Throws.Str(), batting.Hits));
}

}  // namespace zephra::ratings
