/*
 * Moves one hit in or out of the statistics of the current batter and pitcher after a review.
 * RemoveReviewedHit and CreditReviewedHit share one path that takes a delta of -1 or 1, so both
 * touch the same counters. Playoff games change just the two playoff lines; other games change
 * sets 2 and 3 and then the situation, home, day or night, opponent and monthly counts. The plate
 * appearance flags must still describe the reviewed play.
 */
#include <cstdint>

#include "engine/credits/byte_counters.h"
#include "engine/credits/credit_parties.h"
#include "engine/review/replay_review.h"
#include "engine/review/review_counters.h"
#include "game/helpers/matchup_players.h"
#include "game/state.h"

namespace zephra::engine {

namespace {

// The bytes of the hits in scoring position and with the bases loaded are
// held within their width as their credit holds them.
void ShiftSituationByte(std::uint8_t& counter, int delta) {
  if (delta > 0) {
    // This is RaiseByte, while ShiftCount on a byte uses RaiseByteTo255, so the two helpers are
    // not interchangeable.
    RaiseByte(counter);
  } else {
    LowerAboveZero(counter);
  }
}

void ShiftRegularCounters(const PlateAppearanceParties& p, int delta) {
  game::GameState& g = game::Game();
  const game::PlateAppearanceSituation& pa = g.PlateAppearance;
  game::GameStatTables& box = g.BoxTables;
  store::PlayerRecord& batter = p.BatterRecord();
  store::PlayerRecord& pitcher = p.PitcherRecord();
  const int side = p.BattingSide;
  const int slot = p.Batter;
  if (p.PinchHitting) {
    ShiftCount(batter.BattingPinch.H, delta);
    ShiftCount(box.GamePinchHits(side, slot), delta);
  }
  // On a removal the batter's count decides for all three: at 0 the pitcher's and the game's
  // counts stay as well.
  if (pa.TwoOutRispFlag && (delta > 0 || batter.BattingTwoOutRisp.H > 0)) {
    ShiftCount(batter.BattingTwoOutRisp.H, delta);
    ShiftCount(pitcher.AgainstTwoOutRisp.H, delta);
    ShiftCount(box.GameTwoOutRispHits(side, slot), delta);
  }
  if (pa.ScoringPositionFlag) {
    ShiftCount(box.GameRispHits(side, slot), delta);
    ShiftSituationByte(batter.RispHits, delta);
  }
  if (pa.TwoOutScoringPositionFlag) {
    ShiftCount(box.GameRispTwoOutHits(side, slot), delta);
    ShiftSituationByte(batter.Risp2OutHits, delta);
  }
  if (pa.BasesLoadedFlag) {
    ShiftCount(box.GameBasesLoadedHits(side, slot), delta);
    ShiftSituationByte(batter.LoadedHits, delta);
  }
  // Side 2 is the home side, so one of these two lines applies to the batter or to the pitcher.
  if (p.BattingSide == 2) ShiftCount(batter.BattingHome.H, delta);
  if (p.FieldingSide == 2) ShiftCount(pitcher.AgainstHome.H, delta);
  ShiftCount(p.BatterRecord2().DayNightBatting[p.DayNight].H, delta);
  ShiftCount(p.PitcherRecord2().DayNightAgainst[p.DayNight].H, delta);
  // Opponent 0 means there is none to count against.
  if (p.BatterOpponent != 0) ShiftCount(p.BatterRecord3().OppH[p.BatterOpponent], delta);
  if (p.PitcherOpponent != 0) ShiftCount(p.PitcherRecord3().OppHAllowed[p.PitcherOpponent], delta);
  ShiftCount(batter.MonthlyHits[game::SeasonMonthIndex()], delta);
}

void ShiftReviewedHit(int delta) {
  const auto parties = CurrentParties("ReviewedHit");
  // Without both parties no player counter moves, though CreditReviewedHit still raises the team
  // and inning hits.
  if (!parties) return;
  const PlateAppearanceParties& p = *parties;
  if (game::Game().PlayoffGame) {
    ShiftCount(p.BatterPlayoffs().PlayoffBatting[p.PitcherHand].H, delta);
    ShiftCount(p.PitcherPlayoffs().PlayoffAgainst[p.BatterHand].H, delta);
    return;
  }
  for (int set = 2; set <= 3; ++set) {
    // The batter's line is split by the pitcher's hand, and the pitcher's by the batter's hand.
    ShiftCount(p.BatterRecord().Batting(set, p.PitcherHand).H, delta);
    ShiftCount(p.PitcherRecord().Against(set, p.BatterHand).H, delta);
  }
  ShiftRegularCounters(p, delta);
}

}  // namespace

void RemoveReviewedHit() { ShiftReviewedHit(-1); }

void CreditReviewedHit() {
  ShiftReviewedHit(1);
  game::GameCounts& c = game::Game().Counts;
  ++c.TeamHits[c.BattingSide];
  ++c.InningHits(c.BattingSide, game::LineScoreColumn(c.Inning));
}

}  // namespace zephra::engine
