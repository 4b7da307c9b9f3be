/*
 * Counts a walk or strikeout for batter and pitcher through one shared routine. A table of member
 * pointers names the counters for each kind, and Credit applies it to the records that
 * CurrentParties finds for the current matchup. A playoff game touches two playoff lines and stops
 * there; other games go on through the splits and the box tables.
 */
#include "engine/credits/plate_appearance_counts.h"

#include "engine/credits/byte_counters.h"
#include "engine/credits/credit_parties.h"
#include "game/state.h"

namespace zephra::engine {

namespace {

using LineCount = std::int16_t store::BattingStatLine::*;
using OpponentCount = store::PlayerRecord3::Table<std::uint8_t> store::PlayerRecord3::*;
using GameCount = game::PerGameSlot<int> game::GameStatTables::*;

// Where one kind of plate appearance is counted.
struct CountedIn {
  // These are member pointers, not counters: Credit joins each one to a record at run time. A new
  // kind of plate appearance needs only another CountedIn constant, with all five pointers filled
  // in, because Credit follows them without a null test.
  LineCount Line;
  OpponentCount BatterOpponent;
  OpponentCount PitcherOpponent;
  GameCount PinchHit;
  GameCount TwoOutRisp;
};

constexpr CountedIn kWalks = {&store::BattingStatLine::BB, &store::PlayerRecord3::OppBB,
                              &store::PlayerRecord3::OppBBAllowed, &game::GameStatTables::GamePinchHitWalks,
                              &game::GameStatTables::GameTwoOutRispWalks};
constexpr CountedIn kStrikeouts = {&store::BattingStatLine::K, &store::PlayerRecord3::OppK,
                                   &store::PlayerRecord3::OppKPitched, &game::GameStatTables::GamePinchHitStrikeouts,
                                   &game::GameStatTables::GameTwoOutRispStrikeouts};

// An intentional walk is also a walk; its byte counter starts over past 250.
void AddIntentional(store::BattingStatLine& line) {
  // The test comes before the increment, so 250 still becomes 251, and the next intentional walk
  // takes 251 to 0 and then to 1.
  if (line.IBB > 250) line.IBB = 0;
  ++line.IBB;
}

void Credit(const CountedIn& in, bool intentional) {
  game::GameState& g = game::Game();
  const auto p = CurrentParties("CreditPlateAppearanceCount");
  if (!p) return;
  // Only lines passed through this lambda get the intentional count. The home, day or night, pinch
  // and two-out lines below raise the plain walk alone.
  const auto add = [&in, intentional](store::BattingStatLine& line) {
    ++(line.*in.Line);
    if (intentional) AddIntentional(line);
  };
  if (g.PlayoffGame) {
    add(p->BatterPlayoffs().PlayoffBatting[p->PitcherHand]);
    add(p->PitcherPlayoffs().PlayoffAgainst[p->BatterHand]);
    return;
  }
  store::PlayerRecord& batter = p->BatterRecord();
  store::PlayerRecord& pitcher = p->PitcherRecord();
  for (int set = 2; set <= 3; ++set) {
    add(batter.Batting(set, p->PitcherHand));
    add(pitcher.Against(set, p->BatterHand));
  }
  if (p->BattingSide == 2) ++(batter.BattingHome.*in.Line);
  if (p->FieldingSide == 2) ++(pitcher.AgainstHome.*in.Line);
  ++(p->BatterRecord2().DayNightBatting[p->DayNight].*in.Line);
  ++(p->PitcherRecord2().DayNightAgainst[p->DayNight].*in.Line);
  // Opponent 0 means there is no opponent entry to raise. The batter's and the pitcher's opponents
  // are tested separately, so one may count without the other.
  if (p->BatterOpponent != 0) RaiseByteTo255((p->BatterRecord3().*in.BatterOpponent)[p->BatterOpponent]);
  if (p->PitcherOpponent != 0) RaiseByteTo255((p->PitcherRecord3().*in.PitcherOpponent)[p->PitcherOpponent]);
  const game::PlateAppearanceSituation& pa = g.PlateAppearance;
  game::GameStatTables& box = g.BoxTables;
  // This case and the next are independent: a pinch hitter who bats with two outs and a runner in
  // scoring position is counted in both.
  if (p->PinchHitting) {
    ++(batter.BattingPinch.*in.Line);
    ++(box.*in.PinchHit)(p->BattingSide, p->Batter);
  }
  if (pa.TwoOutRispFlag) {
    ++(batter.BattingTwoOutRisp.*in.Line);
    ++(box.*in.TwoOutRisp)(p->BattingSide, p->Batter);
  }
}

}  // namespace

void CreditWalk(WalkKind kind) { Credit(kWalks, kind == WalkKind::Intentional); }

void CreditStrikeout() { Credit(kStrikeouts, false); }

}  // namespace zephra::engine
