/*
 * Adds one box entry of a playoff game to the playoff record of its roster slot.
 * CreditPlayoffEntry goes through batting, running, pitching, steals and fielding in turn, reading
 * the box cells at index K and adding them to totals held in the loaded sides. Left-on-base and
 * steal cells over their limits are cleared in the box before they are read, so the box passed in
 * can change. The game lines of the regular player record are not touched here.
 */
#include <algorithm>

#include "exchange/files/posting/box_entry_cells.h"
#include "exchange/files/posting/entry_credits.h"
#include "postgame/playoffs/checked_counters.h"
#include "store/state/sides.h"

namespace zephra::exchange::files {

namespace {

using postgame::AddIfFits;

constexpr int kLeftOnBaseLimit = 50;
constexpr int kDefenceMarker = 123;

void CreditSteals(store::PlayoffStatsRecord& s, const postgame::BoxGameLines& lines, int k) {
  AddIfFits(s.PlayoffStolenVsCatcher, lines.EntryStolenVsCatcher[k]);
  AddIfFits(s.PlayoffCaughtStealingVsCatcher, lines.EntryCaughtStealingVsCatcher[k]);
  AddIfFits(s.PlayoffStolenVsPitcher, lines.EntryStolenVsPitcher[k]);
  AddIfFits(s.PlayoffCaughtStealingVsPitcher, lines.EntryCaughtStealingVsPitcher[k]);
  // The order must match the box's event cells 1 to 6: cell 4, for example, goes to index 3,
  // caught stealing at 2nd.
  const std::array<std::uint8_t*, 6> byBase{&s.PlayoffStealsOf2nd,       &s.PlayoffStealsOf3rd,
                                            &s.PlayoffStealsOfHome,      &s.PlayoffCaughtStealing2nd,
                                            &s.PlayoffCaughtStealing3rd, &s.PlayoffCaughtStealingHome};
  for (int cell = 1; cell <= 6; ++cell) {
    AddIfFits(*byBase[static_cast<std::size_t>(cell - 1)], lines.GameEventCounters(k, cell));
  }
}

}  // namespace

void CreditPlayoffEntry(const EntryToCredit& e, postgame::BoxScoreRecord& box, postgame::BoxScoreText& text) {
  store::PlayoffStatsRecord& s = store::Sides().SidePlayoffStats(e.Side, e.Slot);
  postgame::BoxGameLines& lines = box.Game;
  const int k = e.K;
  for (int hand = 1; hand <= 2; ++hand) {
    AddBoxLine(s.PlayoffBatting[hand], lines.Batting(k, hand));
    AddBoxLine(s.PlayoffAgainst[hand], lines.Against(k, hand));
  }
  const postgame::BoxBattingExtra& run = lines.BattingExtra[k];
  store::BattingExtraLine& extra = s.PlayoffBattingExtra;
  AddIfFits(extra.G, run.G);
  AddIfFits(extra.R, run.R);
  AddIfFits(extra.SB, run.SB);
  AddIfFits(extra.CS, run.CS);
  AddIfFits(extra.GIDP, run.GIDP);
  // A cell above the limit is dropped, not cut down: 51 becomes 0, while 50 is added in full.
  if (box.EntryLeftOnBase[k] > kLeftOnBaseLimit) box.EntryLeftOnBase[k] = 0;
  AddIfFits(s.PlayoffLeftOnBase, box.EntryLeftOnBase[k]);
  AddIfFits(extra.GrandSlams, run.GrandSlams);
  const bool hit = lines.Batting(k, 1).H + lines.Batting(k, 2).H > 0;
  // The streak stops at 255, the most a byte can hold: 255 + 1 = 256 is brought back to 255
  // instead of wrapping to 0.
  extra.HitStreak = hit ? static_cast<std::uint8_t>(std::min(extra.HitStreak + 1, 255)) : 0;
  // Follows the streak update, so this game's hit can set a new longest; a reset to 0 leaves the
  // longest alone.
  if (extra.LongHitStreak < extra.HitStreak) extra.LongHitStreak = extra.HitStreak;

  const postgame::BoxExtraLine& c = lines.Pitching[k];
  store::PitchingStatLine& pitching = s.PlayoffPitching;
  AddIfFits(pitching.G, c.G);
  AddIfFits(pitching.GS, c.GS);
  AddIfFits(pitching.GF, c.LastPitcher);
  AddIfFits(pitching.CG, c.CG);
  AddIfFits(pitching.ER, c.ER);
  AddIfFits(pitching.R, c.R);
  AddIfFits(pitching.ShO, c.ShO);
  AddIfFits(pitching.WP, c.WP);
  AddIfFits(pitching.BK, c.BK);
  AddIfFits(pitching.BF, c.BF);
  AddIfFits(pitching.Outs, c.Outs);
  AddIfFits(pitching.SvOpp, c.SvOpp);
  AddIfFits(pitching.Hold, c.Hold);

  // Has to precede CreditSteals, which reads the same lines.
  ClearOverLimitSteals(lines, k);
  CreditSteals(s, lines, k);

  const bool defence = box.DefenceMarker == kDefenceMarker;
  for (int position = 1; position <= 9; ++position) {
    const postgame::BoxFieldingEntry& f = lines.Fielding(k, position);
    store::FieldingStatLine& line = s.PlayoffFielding[position];
    AddIfFits(line.G, f.G);
    AddIfFits(line.A, f.A);
    AddIfFits(line.PO, f.PO);
    AddIfFits(line.DP, f.DP);
    AddIfFits(line.E, f.E);
    AddIfFits(line.Great, f.Great);
    // At position 9 the box keeps the pitcher's double plays induced, as for a regular game.
    if (position == 9) {
      AddIfFits(pitching.GIDPInduced, f.TP);
    } else {
      AddIfFits(line.TP, f.TP);
    }
    AddIfFits(s.PlayoffPoorPlays[position], text.PoorPlays(k, position));
    // Without the marker the outs cells are left unread, while the other fielding cells are still
    // credited.
    if (defence) AddIfFits(s.PlayoffOutsAtPosition[position], box.DefensiveOuts(k, position));
  }
  AddIfFits(s.PlayoffPassedBalls, lines.EntryPassedBalls[k]);
}

}  // namespace zephra::exchange::files
