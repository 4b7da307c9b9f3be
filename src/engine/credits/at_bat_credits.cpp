/*
 * Keeps each at-bat in step across the batter's lines, the pitcher's lines against him and the box
 * score tables. Both functions first get the checked parties of the plate appearance and stop if
 * there are none. CreditAtBat raises the counters that the plate appearance flags select, and
 * RemoveAtBat lowers the same ones by the same flags. The flags must therefore still describe that
 * plate appearance when an at-bat is taken back.
 */
#include "engine/credits/at_bat_credits.h"

#include "engine/credits/byte_counters.h"
#include "engine/credits/credit_parties.h"
#include "game/state.h"

namespace zephra::engine {

void CreditAtBat() {
  game::GameState& g = game::Game();
  const auto p = CurrentParties("CreditAtBat");
  if (!p) return;
  if (g.Credits.LastCreditedBatter == p->Batter) return;
  // RemoveAtBat leaves this set, so crediting the same batter again after a take-back needs it
  // cleared first.
  g.Credits.LastCreditedBatter = p->Batter;

  store::PlayerRecord& batter = p->BatterRecord();
  store::PlayerRecord& pitcher = p->PitcherRecord();
  if (g.PlayoffGame) {
    ++p->BatterPlayoffs().PlayoffBatting[p->PitcherHand].AB;
    ++p->PitcherPlayoffs().PlayoffAgainst[p->BatterHand].AB;
    return;
  }
  // Sets 2 and 3 are the season and game lines. The batter's line is chosen by the pitcher's hand
  // and the pitcher's by the batter's hand.
  for (int set = 2; set <= 3; ++set) {
    ++batter.Batting(set, p->PitcherHand).AB;
    ++pitcher.Against(set, p->BatterHand).AB;
  }
  const game::PlateAppearanceSituation& pa = g.PlateAppearance;
  game::GameStatTables& box = g.BoxTables;
  const int b = p->BattingSide;
  const int slot = p->Batter;
  if (p->PinchHitting) {
    ++batter.BattingPinch.AB;
    ++box.GamePinchHitAtBats(b, slot);
  }
  ++p->BatterRecord2().DayNightBatting[p->DayNight].AB;
  ++p->PitcherRecord2().DayNightAgainst[p->DayNight].AB;
  // Entry 0 means the team has no per-opponent entry, so that counter alone is left out.
  if (p->BatterOpponent != 0) ++p->BatterRecord3().OppAB[p->BatterOpponent];
  if (p->PitcherOpponent != 0) ++p->PitcherRecord3().OppABAgainst[p->PitcherOpponent];
  if (pa.TwoOutRispFlag) {
    ++batter.BattingTwoOutRisp.AB;
    ++box.GameTwoOutRispAtBats(b, slot);
    ++pitcher.AgainstTwoOutRisp.AB;
  }
  if (pa.ScoringPositionFlag) {
    ++box.GameRispAtBats(b, slot);
    ++batter.RispAtBats;
  }
  if (pa.TwoOutScoringPositionFlag) {
    ++box.GameRispTwoOutAtBats(b, slot);
    // RaiseByte keeps the byte from wrapping to 0: it settles at 251.
    RaiseByte(batter.Risp2OutAtBats);
  }
  if (pa.BasesLoadedFlag) {
    ++box.GameBasesLoadedAtBats(b, slot);
    RaiseByte(batter.LoadedAtBats);
  }
  if (p->BattingSide == 2) ++batter.BattingHome.AB;
  if (p->FieldingSide == 2) ++pitcher.AgainstHome.AB;
  RaiseMonthlyAtBats(batter);
}

void RemoveAtBat() {
  game::GameState& g = game::Game();
  const auto p = CurrentParties("RemoveAtBat");
  if (!p) return;
  store::PlayerRecord& batter = p->BatterRecord();
  store::PlayerRecord& pitcher = p->PitcherRecord();
  if (g.PlayoffGame) {
    store::BattingStatLine& batting = p->BatterPlayoffs().PlayoffBatting[p->PitcherHand];
    store::BattingStatLine& against = p->PitcherPlayoffs().PlayoffAgainst[p->BatterHand];
    // Both lines drop or neither does, so batter and pitcher stay matched.
    if (batting.AB > 0 && against.AB > 0) {
      --batting.AB;
      --against.AB;
    }
    return;
  }
  // Nothing changes unless the game lines and the per-opponent counts show
  // the at-bat.
  if (batter.Batting(3, p->PitcherHand).AB < 1 || pitcher.Against(3, p->BatterHand).AB < 1) return;
  if (p->BatterOpponent != 0 && p->BatterRecord3().OppAB[p->BatterOpponent] < 1) return;
  if (p->PitcherOpponent != 0 && p->PitcherRecord3().OppABAgainst[p->PitcherOpponent] < 1) return;

  for (int set = 2; set <= 3; ++set) {
    store::BattingStatLine& batting = batter.Batting(set, p->PitcherHand);
    store::BattingStatLine& against = pitcher.Against(set, p->BatterHand);
    // Tested again for each set, because only the game lines were checked above; a season pair
    // with a 0 in it is left alone.
    if (batting.AB > 0 && against.AB > 0) {
      --batting.AB;
      --against.AB;
    }
  }
  LowerAboveZero(p->BatterRecord2().DayNightBatting[p->DayNight].AB);
  LowerAboveZero(p->PitcherRecord2().DayNightAgainst[p->DayNight].AB);
  if (p->BatterOpponent != 0) LowerAboveZero(p->BatterRecord3().OppAB[p->BatterOpponent]);
  if (p->PitcherOpponent != 0) LowerAboveZero(p->PitcherRecord3().OppABAgainst[p->PitcherOpponent]);

  const game::PlateAppearanceSituation& pa = g.PlateAppearance;
  game::GameStatTables& box = g.BoxTables;
  const int b = p->BattingSide;
  const int slot = p->Batter;
  // The season pinch-hit line decides: at 0, the box score count stays too.
  if (p->PinchHitting && batter.BattingPinch.AB > 0) {
    --batter.BattingPinch.AB;
    LowerAboveZero(box.GamePinchHitAtBats(b, slot));
  }
  // Needs both players' lines above 0 before the box score count is touched.
  if (pa.TwoOutRispFlag && batter.BattingTwoOutRisp.AB > 0 && pitcher.AgainstTwoOutRisp.AB > 0) {
    --batter.BattingTwoOutRisp.AB;
    --pitcher.AgainstTwoOutRisp.AB;
    LowerAboveZero(box.GameTwoOutRispAtBats(b, slot));
  }
  if (pa.ScoringPositionFlag) {
    LowerAboveZero(box.GameRispAtBats(b, slot));
    LowerAboveZero(batter.RispAtBats);
  }
  if (pa.TwoOutScoringPositionFlag) {
    LowerAboveZero(box.GameRispTwoOutAtBats(b, slot));
    LowerAboveZero(batter.Risp2OutAtBats);
  }
  if (pa.BasesLoadedFlag) {
    LowerAboveZero(box.GameBasesLoadedAtBats(b, slot));
    LowerAboveZero(batter.LoadedAtBats);
  }
  // Side 2 is the home side, so each player's home line changes only when his own side is 2.
  if (p->BattingSide == 2) LowerAboveZero(batter.BattingHome.AB);
  if (p->FieldingSide == 2) LowerAboveZero(pitcher.AgainstHome.AB);
  LowerMonthlyAtBats(batter);
}

}  // namespace zephra::engine
