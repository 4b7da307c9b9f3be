/*
 * Settles whether the pinch hitter already chosen really goes to bat. AcceptPinchHitter collects
 * batter, hitter and score into an Offer, then sends one flag through a chain of rules in which a
 * later rule overrules an earlier one. If the flag ends up set and there is a hitter, his slot
 * goes into the shared cursor and MakePinchHitter is called. The chosen hitter, the pitcher's hand
 * and the batter's value come from the PinchHit tables, so they must be filled beforehand. Many
 * limits include random draws, so equal situations can end differently.
 */
#include <cstdlib>

#include "game/state.h"
#include "manager/pinch_hit/pinch_hit_case.h"
#include "manager/pinch_hit/pinch_hit_facts.h"
#include "manager/pinch_hit/pinch_hitter.h"
#include "manager/state.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

using pinch::R;
using pinch::U;

// What the acceptance reads of the choice and the game.
struct Offer {
  int side = 1;
  int spot = 1;
  int batter = 0;
  const store::PlayerRecord* b = nullptr;  // the batter
  int hitter = 0;
  const store::PlayerRecord* h = nullptr;  // the hitter chosen
  int position = 0;
  int hand = 2;
  int inning = 1;
  int scheduled = 9;
  int margin = 0;
  int teamSeason = 0;
  double bv = 0;
  double phv = 0;
  double f = 1;  // how much better the hitter must be: more in the old game and in a pennant race
};

// The factors multiply. A 1925 team in the seventh inning of a September regular-season game gets
// 1.5 * 1.3 * 1.5 * 1.3, about 3.8, while a 2022 team in May gets 0.4. Each test draws its own
// year limit, so a season from 1971 to 1984 may pass one of the 1970 tests and fail the other.
double AcceptanceFactor(const Offer& o) {
  const game::GameState& g = game::Game();
  double f = 1;
  if (o.teamSeason > 2021) f *= 0.4;
  if (o.teamSeason < R(15) + 1970) f *= 1.5;
  if (o.teamSeason < R(25) + 1930) f *= 1.3;
  if (o.teamSeason < R(15) + 1970 && o.inning <= R(2) + 6) f *= 1.5;
  if (!g.PlayoffGame && g.CurrentMonth > 8) f *= 1.3;
  return f;
}

// The gain asked for shrinks as the scheduled end nears. In the seventh of nine, two innings
// remain, so the hitter must be better by 0.171 * f plus a draw of up to 0.041. Extra innings use
// the first entry and anything beyond three innings the last, which keeps the index inside the
// table.
bool BetterByInning(const Offer& o) {
  const int before = o.scheduled - o.inning;
  constexpr double kMargins[] = {0.101, 0.131, 0.171, 0.211};
  const double d = kMargins[before < 0 ? 0 : before > 3 ? 3 : before] * o.f + 0.041 * U();
  return o.hitter > 0 && o.phv > o.bv + d;
}

// A regular mans the position unless its fielder has few real at-bats or
// has left the game.
bool ManByRegular(int side, int position) {
  const int fielder = game::Game().Counts.Fielders(side, position);
  if (fielder == 0) return true;
  const bool thin = PlayerOf(side, fielder).SeasonBatting.AB < R(50) + 50 || store::Sides().UsedInGame(side, fielder) == 1;
  return !thin;
}

// The hitter chosen plays a position the bench could not cover after him.
void PositionsLeft(const Offer& o, bool& flag) {
  for (int i = 2; i <= 9; ++i) {
    // Extra innings skip this check altogether, as do positions where the hitter has two real
    // games or fewer.
    if (o.inning > o.scheduled || RealGamesAt(*o.h, i) <= 2) continue;
    const int bench = BenchAt(i);
    if (bench == 0 && o.position != i) flag = false;
    if (bench == 1 && !ManByRegular(o.side, i)) flag = false;
    // A large gain in a close game can set the flag again after a veto. Positions run upwards and
    // the last one to write wins, so a higher position can still clear it.
    if (o.phv > o.bv + 0.141 * o.f + 0.051 * U() && bench > 0 && o.bv < 0.601 / o.f + 0.101 * U() &&
        std::abs(o.margin) < 5 && o.inning >= o.scheduled - 1 && Bench().PinchHitterCount > 0) {
      flag = true;
    }
  }
}

// A proven hitter, or one of the hitter's side of the plate who fields
// better, keeps his turn.
void KeepProvenBatter(const Offer& o, bool& flag) {
  const store::PlayerRecord& b = *o.b;
  // The at-bat thresholds protect the batter only while the hitter's edge is modest; beyond about
  // 0.251 * f his record no longer counts here.
  if (o.phv < o.bv + 0.251 * o.f + 0.101 * U()) {
    const int atBats = b.SeasonBatting.AB;
    const int vsHand = b.Batting(1, o.hand).AB;
    if (o.bv > 0.601 + 0.101 * U() && atBats > R(100) + 200 && vsHand > 99) flag = false;
    if (o.bv > 0.701 + 0.101 * U() && atBats > R(50) + 100 && vsHand > 34) flag = false;
  }
  if (o.batter == 0 || o.hitter == 0 || b.Bats.bytes[0] != o.h->Bats.bytes[0]) return;
  if (o.phv < o.bv + 0.111 * o.f + 0.071 * U()) flag = false;
  if (o.position >= 2 && o.position <= 9) {
    const auto& values = store::FieldingTables().FieldingValues;
    // The draw makes the hitter's fielding value count as it is or one higher, so a batter who is
    // better by a single point is kept about half the time.
    if (values(o.side, o.batter)[o.position] > values(o.side, o.hitter)[o.position] - 1 + R(2) &&
        o.phv < o.bv + 0.151 * o.f + 0.071 * U()) {
      flag = false;
    }
  }
}

}  // namespace

void AcceptPinchHitter() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  PinchHitTables& pinch = PinchHit();
  Offer o;
  o.side = c.BattingSide;
  const int other = c.FieldingSide;
  o.spot = c.BattingSpot[o.side];
  o.batter = c.BattingOrder(o.side, o.spot);
  o.b = &PlayerOf(o.side, o.batter);
  o.hitter = pinch.ChosenPinchHitter;
  o.h = &PlayerOf(o.side, o.hitter);
  o.position = c.BattingOrderPosition(o.side, o.spot);
  o.hand = pinch.PitcherHand;
  o.inning = c.Inning;
  o.scheduled = c.ScheduledInnings;
  o.margin = c.TeamRuns[o.side] - c.TeamRuns[other];
  o.teamSeason = store::Teams(store::Sides().SideTeam[o.side]).Season;
  o.bv = pinch.BatterValue;
  const bool blowout = Bench().BlowoutGame;
  const bool replaceable = pinch.BatterReplaceable;

  bool flag = replaceable && LimitedAgainst(*o.b, o.hand);
  // The factor and the hitter's value must be in the Offer before the first rule below compares
  // the two men.
  o.f = AcceptanceFactor(o);
  o.phv = o.hitter > 0 ? HittingValue(*o.h, o.hand) : 0;
  pinch.PinchHitterValue = o.phv;
  if (BetterByInning(o) || (o.inning >= o.scheduled && blowout)) flag = true;
  if (blowout && R(2) == 1 && o.teamSeason < R(50) + 1900) flag = false;
  const int rank = o.h->PinchHitRank[o.hand];
  if (rank == 0 && (o.h->SeasonBatting.AB < R(5) + 5 || o.h->Pitching[1].G > 0)) flag = false;
  PositionsLeft(o, flag);
  if (pinch.FirstChoicePinchHitterFound) flag = true;
  // This veto comes after the first-choice rule and so beats it, but an empty spot or a batter who
  // must be replaced still overrides it further down.
  if ((o.position < 10 && BenchAt(o.position) == 0) || Bench().PinchHitterCount == 0) flag = false;
  KeepProvenBatter(o, flag);
  if (pinch.MustReplaceBatter || o.batter == 0) flag = true;
  store::Cursor().CurrentSide = o.side;
  Bench().OtherSide = other;
  // From here the hand is read afresh from the pitcher now in the field; the rules above used the
  // one stored in the tables.
  o.hand = PlayerOf(other, c.Fielders(other, 1)).Throws.bytes[0] == 'L' ? 1 : 2;
  // With nine innings scheduled the second test decides, so this starts in the ninth; a shorter
  // game does not bring it forward.
  if (replaceable && o.inning >= o.scheduled - 4 && o.inning > 8 && Bench().PinchHitterCount > 0 &&
      LimitedAgainst(*o.b, o.hand)) {
    flag = true;
  }
  if (o.position == 1 || o.batter == 0) flag = true;
  // Slot 0 means no hitter was chosen, which stops even a forced change.
  if (o.hitter == 0 || !flag) return;
  store::Cursor().PlayerSlot = o.hitter;
  MakePinchHitter();
}

}  // namespace zephra::manager
