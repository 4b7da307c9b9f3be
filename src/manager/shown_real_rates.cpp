#include "manager/shown_real_rates.h"

#include <algorithm>
#include <cmath>

#include "store/formulas/run_rate_formula.h"
#include "store/formulas/runs_created.h"
#include "store/basics/numbers.h"
#include "store/state/state.h"
#include "store/stats/batting_counts.h"
#include "store/stats/batting_line.h"
#include "store/stats/stat_line_modes.h"

namespace zephra::manager {

namespace {

constexpr int kCorruptDayNightAtBats = 1000;

bool NeedsFullLine(int side, int slot) {
  if (side < 1 || side > store::kSideCount || slot < 1 || slot > store::kRosterSlots) return true;
  const store::StatLineModes& modes = store::StatModes();
  const store::PlayerRecord2& extended = store::Sides().SidePlayers2(side, slot);
  return modes.PlayoffLineMode || modes.UsePlayoffLines || extended.DayNightBatting[1].AB > kCorruptDayNightAtBats ||
         extended.DayNightBatting[2].AB > kCorruptDayNightAtBats;
}

ShownRealRates FromBattingLine(int side, int slot, int hand) {
  store::Cursors& cursor = store::Cursor();
  cursor.CurrentSide = side;
  cursor.PlayerSlot = slot;
  cursor.StatSet = 1;
  store::CalcBattingLine();
  const store::StatLineResults& lines = store::StatLines();
  ShownRealRates rates;
  rates.average = store::Val(lines.AverageTexts[3]);
  rates.averageVsHand = store::Val(lines.AverageTexts[hand]);
  rates.onBase = store::Val(lines.OnBaseTexts[3]);
  rates.onBaseVsHand = store::Val(lines.OnBaseTexts[hand]);
  rates.runRate = store::Val(lines.RunRateTexts[3]);
  rates.runRateVsHand = store::Val(lines.RunRateTexts[hand]);
  return rates;
}

double RunRateOf(const store::BattingCounts& counts, const store::BattingExtraLine& extra, double share) {
  const store::RunsCreatedCounts run = store::RunCountsOf(counts, extra.SB * share, extra.CS * share, extra.GIDP * share);
  return ShownRunRate(store::RunsCreated(run) / store::GamesOfOuts(run, 26));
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

ShownRealRates RealRatesShown(int side, int slot, int hand) {
  if (NeedsFullLine(side, slot) || hand < 1 || hand > 2) return FromBattingLine(side, slot, hand);
  using store::RateStyle;
  using store::ShownRate;
  // The cursor's hand ends where the full line leaves it.
  store::Cursor().HandIndex = 3;
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const store::BattingCounts vsHand = store::CountsOf(p.Batting(1, hand));
  const store::BattingCounts both = store::CountsOf(p.Batting(1, 1)) + store::CountsOf(p.Batting(1, 2));
  // The overall line takes the season's own hits, at-bats and walks; the
  // hit-by-pitch and sacrifice flies come from the split lines.
  const store::BattingStatLine& season = p.SeasonBatting;
  const int onBaseChances = season.AB + season.BB + both.HBP + both.SF;
  ShownRealRates rates;
  rates.average = ShownRate(season.H, std::max<int>(season.AB, 1), RateStyle::Average);
  rates.averageVsHand = ShownRate(vsHand.H, vsHand.AB, RateStyle::Average);
  rates.onBase = onBaseChances < 1 ? 0 : ShownRate(season.H + season.BB + both.HBP, onBaseChances, RateStyle::Average);
  rates.onBaseVsHand = ShownRate(vsHand.H + vsHand.BB + vsHand.HBP, vsHand.AB + vsHand.BB + vsHand.HBP + vsHand.SF,
                                 RateStyle::Average);
  // The running counts are the season's, shared between the hands by at-bats.
  const double leftShare = static_cast<double>(p.Batting(1, 1).AB) / std::max<int>(season.AB, 1);
  const store::BattingExtraLine& extra = p.BattingExtra[1];
  rates.runRate = RunRateOf(both, extra, 1);
  rates.runRateVsHand = RunRateOf(vsHand, extra, hand == 1 ? leftShare : 1 - leftShare);
  return rates;
}

}  // namespace zephra::manager
