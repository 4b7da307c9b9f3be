#include "manager/relief/pitcher_spot.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "game/state.h"
#include "manager/relief/relief_facts.h"
#include "manager/state.h"
#include "store/basics/random.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

constexpr int kPinchHitter = 11;
constexpr int kPinchRunner = 12;
constexpr int kPitcherBatsNot = 10;

struct Spots {
  int side = 0;
  game::GameCounts* c = nullptr;
  int& pitcherSpot;

  int Code(int spot) const { return c->BattingOrderPosition(side, spot); }
  int Batter(int spot) const { return c->BattingOrder(side, spot); }
  const store::PlayerRecord& Player(int slot) const { return store::Sides().SidePlayers(side, slot); }
  int Games(int slot, int position) const { return slot > 0 ? Player(slot).Fielding(position, 1).G : 0; }
  bool Vacant(int position) const { return c->Fielders(side, position) == 0; }
  int Bench(int position) const { return manager::Bench().BenchCountAtPosition[position]; }
};

// Spots whose position is none, or designated hitter, pinch hitter or runner.
int LooseSpots(const Spots& s) {
  int count = 0;
  for (int spot = 1; spot <= 9; ++spot) count += s.Code(spot) == 0 || s.Code(spot) > 9 ? 1 : 0;
  return count;
}

// The double switch waits while a spot is unsettled or the pitcher bats soon.
bool DoubleSwitchBarred(const Spots& s) {
  for (int spot = 1; spot <= 9; ++spot) {
    const int code = s.Code(spot);
    if (code == 0 || code == kPinchHitter || code == kPinchRunner) return false;
  }
  const int next = s.c->BattingSpot[s.side];
  for (int i = 0; i < 4; ++i) {
    if ((next - 1 + i) % 9 + 1 == s.pitcherSpot) return false;
  }
  return true;
}

// A pinch hitter or runner stays in at catcher, shortstop or second base
// when he held it as the half inning began and the bench is thin there.
void KeepPinchMenAtKeyPositions(const Spots& s) {
  const game::GameRecords& records = game::Game().Records;
  for (int spot = 1; spot <= 9; ++spot) {
    const int code = s.Code(spot);
    if (spot == s.pitcherSpot || (code != kPinchHitter && code != kPinchRunner)) continue;
    const int man = s.Batter(spot);
    for (const int position : {2, 6, 4}) {
      if (s.Games(man, position) > 0 && records.HalfInningStartPositions(s.side, spot) == position &&
          s.Bench(position) <= 1) {
        s.c->BattingOrderPosition(s.side, spot) = position;
        s.c->Fielders(s.side, position) = man;
      }
    }
  }
}

// Another open-spot player can play the position.
bool OtherOpenSpotPlays(const Spots& s, int position) {
  for (int spot = 1; spot <= 9; ++spot) {
    if (spot != s.pitcherSpot && OpenSpot(s.side, spot) && s.Games(s.Batter(spot), position) > 0) return true;
  }
  return false;
}

// The pinch hitter who batted for the pitcher takes a vacant position
// nobody else open can play, and the pitcher bats in an open spot before.
bool PinchHitterToVacancy(const Spots& s, int openSpots) {
  if (openSpots < 2) return false;
  const int man = s.Batter(s.pitcherSpot);
  int best = 0;
  int bestCount = 0;
  for (int position = 2; position <= 9; ++position) {
    const int games = s.Games(man, position);
    if (!s.Vacant(position) || games == 0 || OtherOpenSpotPlays(s, position)) continue;
    const int count = games + (s.Bench(position) == 0 ? 10000 : 0);
    if (count > bestCount) {
      best = position;
      bestCount = count;
    }
  }
  int target = 0;
  for (int spot = 1; spot < s.pitcherSpot; ++spot) {
    if (OpenSpot(s.side, spot)) target = spot;
  }
  if (best == 0 || target == 0) return false;
  s.c->Fielders(s.side, best) = man;
  s.c->BattingOrderPosition(s.side, s.pitcherSpot) = best;
  s.pitcherSpot = target;
  return true;
}

// The pinch hitter fields where he has played most, and the pitcher bats in
// the last loose spot before the side's coming batter.
bool PinchHitterToHisPosition(const Spots& s) {
  if (LooseSpots(s) < 2) return false;
  const int man = s.Batter(s.pitcherSpot);
  int best = 0;
  int bestGames = 2;
  for (int position = 2; position <= 9; ++position) {
    const int games = s.Games(man, position);
    if (s.Vacant(position) && games > bestGames) {
      best = position;
      bestGames = games;
    }
  }
  if (best == 0) return false;
  int target = 0;
  int spot = s.c->BattingSpot[s.side];
  for (int i = 0; i < 8 && target == 0; ++i) {
    spot = spot <= 1 ? 9 : spot - 1;
    const int code = s.Code(spot);
    if (spot != s.pitcherSpot && s.Batter(spot) != man && (code > 10 || code == 0)) target = spot;
  }
  if (target == 0) return false;
  s.c->BattingOrderPosition(s.side, s.pitcherSpot) = best;
  s.c->Fielders(s.side, best) = man;
  s.pitcherSpot = target;
  return true;
}

// A batter's hitting value: average, on-base and slugging of his two real
// lines, the average weighted by his fielding where he plays.
double HittingValue(const Spots& s, int slot, int position) {
  const store::PlayerRecord& p = s.Player(slot);
  double ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0;
  for (int hand = 1; hand <= 2; ++hand) {
    const store::BattingStatLine& line = p.Batting(1, hand);
    ab += line.AB;
    h += line.H;
    d += line.Doubles;
    t += line.Triples;
    hr += line.HR;
    bb += line.BB;
  }
  double average = h / (ab + 1);
  const double onBase = (h + bb) / (ab + 1 + bb);
  const double slugging = (h + d + 2 * t + 3 * hr) / (ab + 1);
  constexpr std::array<int, 10> kFieldingWeight = {0, 0, 4, 6, 6, 6, 4, 6, 4, 6};
  if (position == 1) {
    average = 99999;
  } else if (position >= 2 && position <= 9) {
    const int weight = kFieldingWeight[static_cast<std::size_t>(position)];
    const bool keyPosition = weight == 4;
    if (!keyPosition || FieldingLead() > 0) average = average * p.Range[position] / weight;
  }
  return average + onBase + slugging;
}

bool SwitchCandidate(const Spots& s, int code, int inning) {
  if (code > 9 || code < 1) return true;
  const int bench = s.Bench(code);
  return bench >= 1 && (bench >= 2 || inning > store::RandomInt(3) + 11) && (code != 2 || bench > 1 || inning > 8);
}

// The pitcher's spot is swapped with a weak hitter's whose position the
// bench can cover.
void DoubleSwitch(const Spots& s, bool barred) {
  const game::GameCounts& c = *s.c;
  if (LooseSpots(s) >= 2 || c.Inning <= 4 || barred) return;
  const int difference = std::abs(c.TeamRuns[1] - c.TeamRuns[2]);
  if (difference > 4 || (difference > 2 && c.Inning > 7)) return;
  const int next = c.BattingSpot[s.side];
  const int first = std::max(1, next - 3);
  const int last = std::min(first + 2, next);
  int winner = 0;
  double best = 99999;
  for (int spot = first; spot <= last; ++spot) {
    const int code = s.Code(spot);
    if (!SwitchCandidate(s, code, c.Inning)) continue;
    const int batter = s.Batter(spot);
    double value = 9999;
    if (batter > 0) {
      const store::BattingStatLine& season = s.Player(batter).SeasonBatting;
      if (season.HR >= store::RandomInt(10) + 10 || season.AB >= store::RandomInt(150) + 350) continue;
      value = HittingValue(s, batter, code);
    }
    if (value < 0.8 + store::NextRandom() * 0.151 && value < best) {
      winner = spot;
      best = value;
    }
  }
  if (winner == 0) return;
  const int code = s.Code(winner);
  if ((code >= 1 && code <= 9 && s.Bench(code) == 0) || code > 10 || code < 1) return;
  s.c->BattingOrder(s.side, s.pitcherSpot) = 0;
  s.c->BattingOrderPosition(s.side, s.pitcherSpot) = 0;
  if (code <= 9) s.c->Fielders(s.side, code) = 0;
  s.pitcherSpot = winner;
}

}  // namespace

bool OpenSpot(int side, int spot) {
  const int code = game::Game().Counts.BattingOrderPosition(side, spot);
  return code == 0 || code >= 10;
}

void PlaceNewPitcherSpot(int side, int openSpots) {
  game::GameState& g = game::Game();
  Spots s{side, &g.Counts, g.Lineup.DesignatedHitterSpot[side]};
  const bool barred = DoubleSwitchBarred(s);
  if (!barred && openSpots >= 1 && s.pitcherSpot < kPitcherBatsNot) KeepPinchMenAtKeyPositions(s);
  if (g.Lineup.UseDHThisGame || s.pitcherSpot < 1 || s.pitcherSpot > 9) return;
  const int inSpot = s.Batter(s.pitcherSpot);
  const bool pinchHitter = inSpot > 0 && s.Player(inSpot).Pitching[1].G == 0;
  if (pinchHitter && (PinchHitterToVacancy(s, openSpots) || PinchHitterToHisPosition(s))) return;
  DoubleSwitch(s, barred);
}

}  // namespace zephra::manager
