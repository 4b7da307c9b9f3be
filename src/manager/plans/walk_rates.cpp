#include "manager/plans/walk_rates.h"

#include <algorithm>
#include <cmath>

#include "store/formulas/run_rate_formula.h"
#include "store/formulas/runs_created.h"
#include "store/numbers.h"
#include "store/state.h"
#include "store/stats/batting_counts.h"
#include "store/stats/batting_line.h"
#include "store/stats/stat_line_modes.h"

namespace zephra::manager {

namespace {

constexpr int kCorruptDayNightAtBats = 1000;

bool LineNeedsRepair(int side, int slot) {
  const store::PlayerRecord2& extended = store::Sides().SidePlayers2(side, slot);
  return store::StatModes().PlayoffLineMode || extended.DayNightBatting[1].AB > kCorruptDayNightAtBats ||
         extended.DayNightBatting[2].AB > kCorruptDayNightAtBats;
}

WalkRates FromBattingLine(int side, int slot, int hand) {
  store::Cursors& cursor = store::Cursor();
  cursor.CurrentSide = side;
  cursor.PlayerSlot = slot;
  cursor.HandIndex = hand;
  cursor.StatSet = 1;
  store::CalcBattingLine();
  const store::StatLineResults& lines = store::StatLines();
  return {store::Val(lines.RunRateTexts[hand]), store::Val(lines.AverageTexts[hand])};
}

}  // namespace

double ShownRunRate(double rate) {
  // Tenths rounded a half away from zero, as the text is; a rate near a tie
  // (where the text's 15 digits decide) or of 100 and more (whose text is cut
  // to four characters) is read back from the text itself.
  if (rate > 0 && rate < 100) {
    const double tenths = rate * 10;
    const double whole = std::floor(tenths);
    const double fraction = tenths - whole;
    if (std::fabs(fraction - 0.5) >= 1e-4) return (whole + (fraction > 0.5 ? 1 : 0)) / 10;
  }
  return store::Val(store::RunRateText(rate));
}

WalkRates RatesAgainst(int side, int slot, int hand) {
  if (side < 1 || side > store::kSideCount || slot < 1 || slot > store::kRosterSlots) return {};
  if (LineNeedsRepair(side, slot)) return FromBattingLine(side, slot, hand);
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const store::BattingCounts counts = store::CountsOf(p.Batting(1, hand));
  // The running counts are the season's, shared between the hands by at-bats.
  const double leftShare = static_cast<double>(p.Batting(1, 1).AB) / std::max<int>(p.SeasonBatting.AB, 1);
  const double share = hand == 1 ? leftShare : 1 - leftShare;
  const store::BattingExtraLine& extra = p.BattingExtra[1];
  const store::RunsCreatedCounts run = store::RunCountsOf(counts, extra.SB * share, extra.CS * share, extra.GIDP * share);
  return {ShownRunRate(store::RunsCreated(run) / store::GamesOfOuts(run, 26)),
          store::ShownRate(counts.H, counts.AB, store::RateStyle::Average)};
}

}  // namespace zephra::manager
